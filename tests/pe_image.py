"""A reader for the Windows executable's PE image and its raw version resource, for the tests.

    read_image(path)        the image's headers, sections and imported DLLs, read once
    version_blocks(data)    the blocks of a raw version resource, as a tree
"""

import struct
from types import SimpleNamespace


def read_image(path):
    """The PE image at path: machine, magic (PE32 or PE32+), subsystem, the COFF symbol count,
    the section names and the imported DLLs (plain and delay-loaded). A section name of the
    form /N stands for a long one (such as .debug_info) kept in the symbol table's strings."""
    with open(path, "rb") as f:
        data = f.read()
    pe = struct.unpack_from("<I", data, 0x3C)[0]
    assert data[pe:pe + 4] == b"PE\0\0", "not a PE image"
    machine, count, _, _, symbols, optional_size, _ = struct.unpack_from("<HHIIIHH", data, pe + 4)
    optional = pe + 24
    table = optional + optional_size
    sections = [data[table + 40 * i:table + 40 * i + 40] for i in range(count)]
    image = SimpleNamespace(
        data=data, optional=optional, machine=machine, symbols=symbols,
        magic=struct.unpack_from("<H", data, optional)[0],
        subsystem=struct.unpack_from("<H", data, optional + 68)[0],
        section_names=[s[:8].rstrip(b"\0").decode("ascii") for s in sections],
        spans=[struct.unpack_from("<IIII", s, 8) for s in sections])
    image.dlls = imported_dlls(image, 1, 20, 3) + imported_dlls(image, 13, 32, 1)
    return image


def file_offset(image, rva):
    """Where in the file the relative virtual address rva lies."""
    for size, address, raw_size, raw in image.spans:
        if address <= rva < address + max(size, raw_size):
            return rva - address + raw
    raise ValueError("address %#x is in no section" % rva)


def imported_dlls(image, directory, entry_size, name_field):
    """The DLL names of one import directory (1 plain, 13 delay-loaded): a table of entries of
    entry_size bytes, each naming its DLL in the 32-bit field name_field, ended by zeros."""
    data = image.data
    rva = struct.unpack_from("<I", data, image.optional + 112 + 8 * directory)[0]
    found = []
    while rva:
        entry = struct.unpack_from("<%dI" % (entry_size // 4), data, file_offset(image, rva))
        if not any(entry):
            break
        start = file_offset(image, entry[name_field])
        found.append(data[start:data.index(b"\0", start)].decode("ascii"))
        rva += entry_size
    return found


def version_blocks(data, pos=0, end=None):
    """The blocks of a raw version resource as (key, value bytes, child blocks): each is a
    length, a value length (in UTF-16 units where the value is text), a type, the key in
    UTF-16 and the value, each part aligned to 4 bytes from the resource's start."""
    end = len(data) if end is None else end
    blocks = []
    while pos + 6 <= end:
        length, value_length, is_text = struct.unpack_from("<HHH", data, pos)
        if length == 0:
            break
        key_end = pos + 6
        while data[key_end:key_end + 2] != b"\0\0":
            key_end += 2
        key = data[pos + 6:key_end].decode("utf-16-le")
        value_at = (key_end + 2 + 3) // 4 * 4
        value = data[value_at:value_at + value_length * (2 if is_text else 1)]
        children = version_blocks(data, (value_at + len(value) + 3) // 4 * 4, pos + length)
        blocks.append((key, value, children))
        pos = (pos + length + 3) // 4 * 4
    return blocks
