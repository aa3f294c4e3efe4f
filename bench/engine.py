"""The measurements of the transfer engine, which run without a window."""

import hashlib
import json
import zlib

from figures import MIB, Row, medians, memory, ratio_row
from rig import output_of, require, require_same_bytes, seconds_of, write_random

LARGE = 1024 * MIB
SMALL = 16 * MIB
BLOCK = 4 * MIB

FEW = 1_000
MANY = 10_000
#: Linear growth from FEW to MANY, with some room.
GROWTH_LIMIT = 12
#: Keeps the first of many downloads running while the others are added.
SLOW_DOWNLOADS = ("--download-rate", "64")


def md5_of(path):
    with open(path, "rb") as file:
        return hashlib.file_digest(file, "md5").hexdigest()


def memory_row(work, large, small):
    limit = 48 * MIB
    more = large["peakBytes"] - small["peakBytes"]
    return Row(f"peak memory, {work} 1 GiB", memory(large["peakBytes"]), f"16 MiB file: {memory(small['peakBytes'])}",
               f"{more / MIB:+.0f} MiB", f"+{memory(limit)}", more <= limit)


def crc(rig):
    file = write_random(rig.folder / "random", 256 * MIB)
    expected = zlib.crc32(file.read_bytes()), md5_of(file)

    def checksums():
        figures = rig.client("checksums", file)
        require((figures.pop("crc"), figures.pop("md5")) == expected, "A checksum is wrong.")
        return figures

    with rig.service():
        [ours] = medians(checksums)
    # In the checksum pass the CRC shares a worker with an MD5, so a slower CRC would show there.
    return [ratio_row("`CRC32` of 256 MiB", ours["crcSeconds"], "MD5", ours["md5Seconds"], 0.4)]


def download(rig):
    large = write_random(rig.sources / "large", LARGE)
    small = write_random(rig.sources / "small", SMALL)
    md5s = {file: md5_of(file) for file in (large, small)}

    def by_engine(file):
        with rig.scratch() as target:
            figures = rig.client("download", f"/{file.name}", target / "copy", file.stat().st_size, md5s[file])
            require_same_bytes(file, target / "copy")
            return figures

    def by_curl():
        with rig.scratch() as target:
            copy = target / "copy"
            seconds = seconds_of(*cloud.download_command("/large", copy)) + seconds_of("sync", copy)
            require_same_bytes(large, copy)
            return {"seconds": seconds}

    with rig.service() as cloud:
        ours, ours_small, curl = medians(lambda: by_engine(large), lambda: by_engine(small), by_curl)
    return [
        ratio_row("download 1 GiB", ours["seconds"], "`curl -o`, `sync`", curl["seconds"], 1.2),
        memory_row("downloading", ours, ours_small),
    ]


def upload(rig):
    large = write_random(rig.folder / "large", LARGE)
    small = write_random(rig.folder / "small", SMALL)
    output_of("split", "--bytes", str(BLOCK), large, rig.folder / "block-")
    blocks = sorted(rig.folder.glob("block-*"))
    plan = {"path": "/large", "size": LARGE, "block_list": json.dumps([md5_of(block) for block in blocks])}

    # Each run deletes its file from the cloud, or the next would be a rapid upload.
    def by_engine(file):
        figures = rig.client("upload", file)
        with rig.scratch() as target:
            output_of(*cloud.download_command(f"/{file.name}", target / "copy"))
            require_same_bytes(file, target / "copy")
        cloud.delete(f"/{file.name}")
        return figures

    def by_tools():
        checksum_seconds = seconds_of("md5sum", large)
        upload_id = cloud.precreate(plan)
        block_seconds = seconds_of(*cloud.block_command(upload_id, blocks))
        cloud.commit(plan, upload_id)
        cloud.delete("/large")
        return {"checksumSeconds": checksum_seconds, "blockSeconds": block_seconds}

    with rig.service() as cloud:
        ours, ours_small, tools = medians(lambda: by_engine(large), lambda: by_engine(small), by_tools, rounds=3)
    return [
        ratio_row("checksum pass, 1 GiB", ours["checksumSeconds"], "`md5sum`", tools["checksumSeconds"], 1.2),
        ratio_row("sending the blocks, 1 GiB", ours["blockSeconds"], "one `curl`", tools["blockSeconds"], 2),
        memory_row("uploading", ours, ours_small),
    ]


def queue(rig):
    rig.put_many_files(MANY)

    def add(count):
        with rig.scratch() as target:
            return rig.client("queue", rig.sources, target, count)

    with rig.service(*SLOW_DOWNLOADS):
        many, few = medians(lambda: add(MANY), lambda: add(FEW))
    return [ratio_row("adding 10 000 downloads", many["seconds"], "1 000", few["seconds"], GROWTH_LIMIT)]
