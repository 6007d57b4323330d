// An S7 server on 127.0.0.1 for the link tests: inputs, outputs and data block 0 (the
// LOGO's VM). Prints "ready" once it listens; ends when its standard input closes. A line
// "stop" on its input closes every connection and stops listening ("stopped"); "start"
// listens again on the same port ("ready"). The areas keep their bytes. "starts" answers
// "starts N": the PLC starts asked of it so far.
const snap7 = require('node-snap7');

const port = Number(process.argv[2]);
const server = new snap7.S7Server();
server.RegisterArea(server.srvAreaPE, Buffer.alloc(256));
server.RegisterArea(server.srvAreaPA, Buffer.alloc(256));
server.RegisterArea(server.srvAreaDB, 0, Buffer.alloc(2048));
server.SetParam(server.LocalPort, port);
if (!server.StartTo('127.0.0.1')) {
    console.log('failed');
    process.exit(1);
}
console.log('ready');

let starts = 0;
server.on('event', (event) => {
    if (event.EvtCode === server.evcControl
        && (event.EvtParam1 === server.CodeControlColdStart || event.EvtParam1 === server.CodeControlWarmStart)) {
        ++starts;
    }
});

const stop = () => {
    server.Stop();
    process.exit(0);
};
let pending = '';
process.stdin.on('data', (chunk) => {
    pending += chunk.toString();
    let end;
    while ((end = pending.indexOf('\n')) >= 0) {
        const line = pending.slice(0, end).trim();
        pending = pending.slice(end + 1);
        if (line === 'stop') {
            server.Stop();
            console.log('stopped');
        } else if (line === 'start') {
            console.log(server.StartTo('127.0.0.1') ? 'ready' : 'failed');
        } else if (line === 'starts') {
            console.log('starts ' + starts);
        }
    }
});
process.stdin.on('end', stop);
setTimeout(stop, 120000);
