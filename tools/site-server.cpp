// Serves a folder over HTTP on 127.0.0.1, so that the update and news windows can be
// tried against a site laid out by scripts/publish.sh (see scripts/run.sh).
// Usage: site-server <folder> <port>

#include <cstdio>
#include <cstdlib>
#include <httplib.h>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: site-server <folder> <port>\n");
        return 2;
    }
    const char* folder = argv[1];
    const int port = std::atoi(argv[2]);

    httplib::Server server;
    if (!server.set_mount_point("/", folder)) {
        std::fprintf(stderr, "site-server: %s is not a folder\n", folder);
        return 1;
    }
    if (!server.listen("127.0.0.1", port)) {
        std::fprintf(stderr, "site-server: cannot listen on 127.0.0.1:%d\n", port);
        return 1;
    }
    return 0;
}
