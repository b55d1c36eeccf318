"""A content-addressed store of intermediate files, which several builds may use at once."""
import contextlib
import hashlib
import os
from pathlib import Path

CONTENT = Path(__file__).resolve().parent.parent
ROOT = Path(os.environ.get('VEXMOOR_CONTENT_CACHE') or CONTENT.parent / 'build' / 'content-cache')


def digest(*parts):
    """A key for some texts, bytes, numbers and tuples of them."""
    hasher = hashlib.blake2b(digest_size=16)
    for part in parts:
        data = part if isinstance(part, bytes) else part.encode() if isinstance(part, str) else repr(part).encode()
        hasher.update(b'%d:' % len(data) + data)
    return hasher.hexdigest()


def entry(key, suffix):
    """Where the file with this key is kept."""
    return ROOT / key[:2] / (key + suffix)


@contextlib.contextmanager
def replacing(target):
    """Gives a scratch path that becomes `target` in one step, so that no reader sees half a file."""
    target.parent.mkdir(parents=True, exist_ok=True)
    scratch = target.with_name(f'.{os.getpid()}-{target.name}')
    try:
        yield scratch
        scratch.replace(target)
    finally:
        scratch.unlink(missing_ok=True)


def store(key, suffix, data):
    target = entry(key, suffix)
    if not target.exists():
        with replacing(target) as scratch:
            scratch.write_bytes(data)
