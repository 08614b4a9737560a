// SPDX-License-Identifier: GPL-3.0-or-later
// Ends a process this test started and every process it started in turn,
// and waits until each has exited. A browser's helpers outlive the process
// that started them: the D-Bus session starts the desktop portals and the
// accessibility bus, which leave their parent for init but stay in its
// process group, and WebKit's web and network processes may still be
// writing into the browser's folder. So the folder is removed only once
// every one of them has gone. Only the processes of the group the test made
// (its leader started detached) and the descendants of its leader are
// touched, never another run's.
'use strict';

const fs = require('node:fs');

// A process as /proc states it, or null where it is gone. The command may
// hold spaces and parentheses, so the fields are read after its last ')'.
function processStat(pid) {
    let text;
    try {
        text = fs.readFileSync(`/proc/${pid}/stat`, 'utf8');
    } catch {
        return null;
    }
    const fields = text.slice(text.lastIndexOf(')') + 2).split(' ');
    return { pid, name: text.slice(text.indexOf('(') + 1, text.lastIndexOf(')')), state: fields[0],
        parent: Number(fields[1]), group: Number(fields[2]), start: fields[19] };
}

function allProcesses() {
    return fs.readdirSync('/proc').filter((name) => /^\d+$/.test(name))
        .map((name) => processStat(Number(name))).filter(Boolean);
}

// A zombie has exited; only its parent has not yet collected its status.
const running = (stat) => stat !== null && stat.state !== 'Z';

// The same process still there: its number is not yet another's.
function stillRunning(known) {
    const now = processStat(known.pid);
    return running(now) && now.start === known.start;
}

// The group's processes and the leader's descendants that run now, added to
// `known` (pid → stat), which keeps those seen before even when they have
// left the group or their parent since.
function gather(leader, known) {
    const processes = allProcesses();
    const byPid = new Map(processes.map((p) => [p.pid, p]));
    const descends = (p) => {
        for (let at = p, hops = 0; at && hops < 64; at = byPid.get(at.parent), hops++) {
            if (at.pid === leader) return true;
        }
        return false;
    };
    for (const p of processes) {
        if (running(p) && !known.has(p.pid) && (p.group === leader || descends(p))) known.set(p.pid, p);
    }
    for (const [pid, p] of known) {
        if (!stillRunning(p)) known.delete(pid);
    }
    return known;
}

const pause = (ms) => new Promise((resolve) => { setTimeout(resolve, ms); });

// Sends `signal` to every process of the group and of the leader's tree,
// again to any that appears meanwhile, until none runs or `waitMs` has
// passed; gives back those still running.
async function signalUntilGone(leader, known, signal, waitMs) {
    const signalled = new Set();
    const until = Date.now() + waitMs;
    for (;;) {
        gather(leader, known);
        for (const [pid, p] of known) {
            const key = `${pid}/${p.start}`;
            if (signalled.has(key)) continue;
            signalled.add(key);
            try { process.kill(pid, signal); } catch { /* gone meanwhile */ }
        }
        if (known.size === 0 || Date.now() > until) return known;
        await pause(50);
    }
}

// Ends the group led by `leader` (a process started with `detached: true`)
// and the leader's descendants: asked to end first, killed after `graceMs`.
// Throws, naming them, if any is still running after that.
async function endProcessGroup(leader, { graceMs = 10000 } = {}) {
    const known = new Map();
    await signalUntilGone(leader, known, 'SIGTERM', graceMs);
    if (known.size === 0) return;
    await signalUntilGone(leader, known, 'SIGKILL', graceMs);
    if (known.size === 0) return;
    const left = [...known.values()].map((p) => `${p.pid} (${p.name})`).join(', ');
    throw new Error(`processes of group ${leader} still run after SIGKILL: ${left}`);
}

module.exports = { endProcessGroup };
