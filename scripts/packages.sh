# The Debian packages the project needs; sourced by the scripts.
build_packages="g++ make cmake pkg-config qt6-base-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n zlib1g-dev libicu-dev qtkeychain-qt6-dev"
# the HTTP(S) server of the tests, the benchmarks and the demo site (brings libssl-dev)
server_packages="libcpp-httplib-dev"
# look-alikes for the faces the windows name; the program falls back without them
font_packages="fonts-dejavu-core fonts-roboto-unhinted"
# what the tests run besides the program; the private headers deliver input as the window
# system does, GLib launches the desktop entry as menus do, and Python's vobject and csv
# and khard's address book read the exported cards as others would; Radicale and Xandikos
# are the address book servers the sync is tried against, and vdirsyncer the other client
# that meets it there
test_packages="binutils desktop-file-utils libglib2.0-bin appstream man-db qt6-base-private-dev
    python3 python3-vobject khard radicale xandikos vdirsyncer"
# building and checking the Debian package
package_packages="dpkg-dev debhelper build-essential lintian file"
# fuzzing with libFuzzer
fuzz_packages="clang libclang-rt-14-dev"
# benchmarks
bench_packages="libbenchmark-dev xvfb xauth radicale xandikos vdirsyncer"
