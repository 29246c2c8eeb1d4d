// Standard output and standard error go to the page byte for byte, each write as it is made:
// the C library's own writing holds text back until a line feed without a file system.
mergeInto(LibraryManager.library, {
    fd_write__deps: [],
    fd_write: function (fd, iov, iovcnt, pnum) {
        var written = 0;
        for (var i = 0; i < iovcnt; i++) {
            var ptr = HEAPU32[(iov + i * 8) >> 2];
            var len = HEAPU32[(iov + i * 8 + 4) >> 2];
            Module.write(fd, HEAPU8.slice(ptr, ptr + len));
            written += len;
        }
        HEAPU32[pnum >> 2] = written;
        return 0;
    },
});
