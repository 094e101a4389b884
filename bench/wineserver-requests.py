#!/usr/bin/env python3
"""wineserver-requests.py TRACE: the wineserver requests each sender of typomat-typing-bench
--count-requests made per character, from the trace of a wineserver started with -d1.

Every run stands between two atoms the benchmark adds, "typomat-bench run SENDER|KIND|COUNT" and
"typomat-bench end"; the sender is the process the benchmark starts after the first. Its requests
are the replies to its threads. Each sender ran on two lengths of a text, so the requests of its
start and end fall out of the difference: per character = (requests(N2) - requests(N1)) / (N2 - N1).
"""
import re
import sys
from collections import defaultdict

LINE = re.compile(r'^([0-9a-f]{4}): (\w+)(\(.*)$')
START = re.compile(r'add_atom\( name=L"typomat-bench run ([^|]*)\|(\w+)\|(\d+)" \)')
FIELD = lambda name: re.compile(name + r'=([0-9a-f]+)')


def runs(trace):
    """(sender, kind, count) -> requests of the sender's process."""
    pid_of = {}        # thread -> process
    handles = {}       # (process, handle) -> process it opens
    pending = {}       # thread -> the process its new_thread request names
    counts = {}
    current = None     # [key, sender pid or None, requests]
    for raw in trace:
        match = LINE.match(raw)
        if not match:
            continue
        tid, name, rest = match.groups()
        reply = rest.startswith('() =')
        if name == 'add_atom' and not reply:
            start = START.search(raw)
            if start:
                current = [(start.group(1), start.group(2), int(start.group(3))), None, 0]
            elif 'name=L"typomat-bench end"' in raw and current:
                counts[current[0]] = current[2]
                current = None
            continue
        if name == 'init_first_thread' and reply:
            pid_of[FIELD('tid').search(raw).group(1)] = FIELD('pid').search(raw).group(1)
        elif name == 'new_process' and reply and ' = 0 ' in raw:
            child = FIELD('pid').search(raw).group(1)
            handles[(pid_of.get(tid), FIELD('handle').search(raw).group(1))] = child
            if current and current[1] is None and pid_of.get(tid) != child:
                current[1] = child
        elif name == 'new_thread' and not reply:
            process = FIELD('process').search(raw).group(1)
            pending[tid] = pid_of.get(tid) if process == 'ffffffff' else handles.get((pid_of.get(tid), process))
        elif name == 'new_thread' and reply and ' = 0 ' in raw:
            pid_of[FIELD('tid').search(raw).group(1)] = pending.pop(tid, None)
        if reply and current and current[1] is not None and pid_of.get(tid) == current[1]:
            current[2] += 1
    return counts


def main():
    with open(sys.argv[1], errors='replace') as trace:
        counts = runs(trace)
    per_char = defaultdict(dict)
    senders = []
    for (sender, kind, count) in counts:
        if sender not in senders:
            senders.append(sender)
    for sender in senders:
        for kind in ('lower', 'upper'):
            lengths = sorted(c for (s, k, c) in counts if s == sender and k == kind)
            if len(lengths) >= 2:
                n1, n2 = lengths[0], lengths[-1]
                per_char[sender][kind] = (counts[(sender, kind, n2)] - counts[(sender, kind, n1)]) / (n2 - n1)
    print('wineserver requests per character (the difference of two lengths)')
    print(f'{"sender":<24} {"lower-case":>10} {"upper-case":>10}')
    for sender in senders:
        row = per_char[sender]
        cells = [f'{row[k]:10.2f}' if k in row else f'{"-":>10}' for k in ('lower', 'upper')]
        print(f'{sender:<24} {cells[0]} {cells[1]}')


if __name__ == '__main__':
    main()
