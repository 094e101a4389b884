"""Output that appears only whole, and is removed when a run fails."""
import os
import shutil
import sys
import tempfile

from help_source import HelpSourceError


def run_writer(program, output_path, write):
    """Runs write(), which writes output_path. A refused source or a file that cannot be read
    or written is told in one line on standard error: exit status 1. Whatever fails, the
    output of an earlier run is removed; a fault of the writer's own then goes on as a
    traceback."""
    try:
        write()
    except (HelpSourceError, OSError) as e:
        remove_stale(output_path)
        print(f"{program}: {e}", file=sys.stderr)
        return 1
    except BaseException:
        remove_stale(output_path)
        raise
    return 0


def write_whole(output_path, data):
    """Writes data to output_path through a temporary file in the same folder, renamed into
    place only once it is complete."""
    folder = os.path.dirname(os.path.abspath(output_path))
    handle, temporary = tempfile.mkstemp(dir=folder, prefix=os.path.basename(output_path) + ".", suffix=".tmp")
    try:
        with os.fdopen(handle, "wb") as f:
            f.write(data)
        os.replace(temporary, output_path)
    except BaseException:
        os.remove(temporary)
        raise


def write_folder_whole(folder_path, files):
    """Writes the files (name -> bytes) as the folder folder_path: into a temporary folder
    beside it, which then takes the place of any earlier one."""
    folder_path = os.path.abspath(folder_path)
    parent = os.path.dirname(folder_path)
    temporary = tempfile.mkdtemp(dir=parent, prefix=os.path.basename(folder_path) + ".", suffix=".tmp")
    try:
        for name, data in files.items():
            with open(os.path.join(temporary, name), "wb") as f:
                f.write(data)
        old = None
        if os.path.lexists(folder_path):
            old = temporary + ".old"
            os.rename(folder_path, old)
        os.rename(temporary, folder_path)
    except BaseException:
        shutil.rmtree(temporary, ignore_errors=True)
        raise
    if old:
        remove_stale(old)


def remove_stale(path):
    """Removes the output of an earlier run, file or folder, so that it cannot pass for this one's."""
    if os.path.isdir(path) and not os.path.islink(path):
        shutil.rmtree(path)
    elif os.path.lexists(path):
        os.remove(path)
