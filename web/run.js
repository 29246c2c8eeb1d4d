// Runs the program's main with the arguments after the program's name, as a command line
// would: a promise of the exit status when run async (the dialogue, whose reads wait for the
// page), else the status itself (the one-line forms, which never wait).
Module["main"] = function (args, async) {
    var encoder = new TextEncoder();
    var words = ["tavrel"].concat(args).map(function (arg) {
        var bytes = encoder.encode(arg + "\0");
        var at = _malloc(bytes.length);
        HEAPU8.set(bytes, at);
        return at;
    });
    var argv = _malloc(4 * (words.length + 1));
    words.concat([0]).forEach(function (word, i) {
        HEAPU32[(argv >> 2) + i] = word;
    });
    function free(status) {
        words.concat([argv]).forEach(function (at) {
            _free(at);
        });
        return status;
    }
    var status = ccall("main", "number", ["number", "number"], [words.length, argv],
                       {async: async});
    return async ? Promise.resolve(status).then(free) : free(status);
};
