"""The build itself: run the modules, render, pack, and bring the asset folder up to date."""
import json
import shutil
import traceback
from collections import defaultdict

from . import cache, modules, packer, raster
from .assets import run_job

STATE_FILE = '.state.json'


def _attempt(function, *arguments):
    """Runs in a worker. Returns None, or the failure as text."""
    try:
        function(*arguments)
        return None
    except Exception:  # whatever one module does wrong, the others should still be built
        return traceback.format_exc(limit=-4).rstrip()


class Builder:
    """One run of the build. What fails is listed in `problems` and keeps its earlier files, if it has any."""

    def __init__(self, out, pool):
        self.out, self.pool = out, pool
        self.problems, self.manifests = [], {}
        state = json.loads((out / STATE_FILE).read_text()) if (out / STATE_FILE).exists() else {}
        self._earlier_modules, self._earlier_files = state.get('modules', {}), state.get('files', {})
        self._module_keys = {}

    def run(self, only=None):
        """Returns the number of files written. With a pattern, other modules are not run again."""
        self._run_modules(only)
        files, atlases = self._gather()
        self._make_pictures_and_files()
        entries = {path: cache.entry(file.key, file.suffix) for path, file in files.items()}
        return self._install({**entries, **self._pack(atlases)})

    def unknown_pictures(self):
        """(module, name) for each picture that a layout or an armature names and nothing supplies."""
        known = {frame.name for manifest in self.manifests.values() for frame in manifest.frames}
        known |= {file.path for manifest in self.manifests.values() for file in manifest.files}
        return [(module, name) for module, manifest in self.manifests.items()
                for name in sorted(manifest.wanted - known)]

    def _in_parallel(self, tasks):
        """Runs (label, function, arguments...) tasks and notes their failures."""
        running = [(label, self.pool.submit(_attempt, *call)) for label, *call in tasks]
        self.problems += [f'{label}: {future.result()}' for label, future in running if future.result()]

    def _run_modules(self, only):
        keys = {name: modules.source_key(name) for name in modules.discover()}
        self._in_parallel((name, modules.run, name, key) for name, key in keys.items()
                          if not modules.has_run(key) and (not only or modules.matches(only, name)))
        for name, key in keys.items():
            usable = [one for one in (key, self._earlier_modules.get(name)) if one and modules.has_run(one)]
            if usable:
                self._module_keys[name], self.manifests[name] = usable[0], modules.manifest(usable[0])

    def _gather(self):
        """Merges the manifests into files by path and frames by atlas, refusing whatever is declared twice."""
        files, atlases, owners = {}, defaultdict(list), {}

        def claim(module, what):
            if what in owners:
                self.problems.append(f'{module}: the {what} is already declared by {owners[what]}')
                return False
            owners[what] = module
            return True

        for module, manifest in self.manifests.items():
            files.update((file.path, file) for file in manifest.files if claim(module, f'file "{file.path}"'))
            for frame in manifest.frames:
                frames = atlases[frame.atlas]
                if frames and frames[0].density != frame.density:
                    self.problems.append(f'{module}: "{frame.name}" has density {frame.density}, but the rest of '
                                         f'{frame.atlas} has {frames[0].density}')
                elif claim(module, f'frame "{frame.name}"'):
                    frames.append(frame)
        for path in atlases:
            claim(path, f'file "{_page_of(path)}"')
        return files, {path: sorted(frames) for path, frames in atlases.items() if frames}

    def _make_pictures_and_files(self):
        tasks = {}
        for module, manifest in self.manifests.items():
            for file in manifest.files:
                make = run_job if file.kind == 'job' else raster.render
                tasks[file.key, file.suffix] = (f'{module}: {file.path}', make, file.key, file.suffix)
        # Frames come last because they are small: the slow tasks should not be the ones left over at the end.
        for module, manifest in self.manifests.items():
            for frame in manifest.frames:
                tasks[frame.key, '.png'] = (f'{module}: {frame.name}', raster.render, frame.key, '.png')
        self._in_parallel(task for result, task in tasks.items() if not cache.entry(*result).exists())

    def _pack(self, atlases):
        """Returns the cache entries of the pages and frame lists by path."""
        entries, tasks = {}, []
        for path, frames in atlases.items():
            frames = [frame for frame in frames if cache.entry(frame.key, '.png').exists()]
            key = packer.page_key(frames)
            entries[path], entries[_page_of(path)] = cache.entry(key, '.plist'), cache.entry(key, '.png')
            if frames and not entries[path].exists():
                tasks.append((path, packer.pack, frames))
        self._in_parallel(sorted(tasks, key=lambda task: -len(task[2])))
        return entries

    def _install(self, entries):
        installed, written = {}, 0
        for path, entry in entries.items():
            target = self.out / path
            if not entry.exists():
                installed[path] = self._earlier_files.get(path)
                continue
            if self._earlier_files.get(path) != entry.name or not target.exists():
                with cache.replacing(target) as scratch:
                    shutil.copyfile(entry, scratch)
                written += 1
            installed[path] = entry.name
        for path in self._earlier_files.keys() - installed.keys():
            (self.out / path).unlink(missing_ok=True)
        with cache.replacing(self.out / STATE_FILE) as scratch:
            scratch.write_text(json.dumps({'modules': self._module_keys, 'files': installed}, indent=0))
        return written


def _page_of(atlas):
    return atlas.removesuffix('.plist') + '.png'
