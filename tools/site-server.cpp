// Serves a folder over HTTP on 127.0.0.1, so that the update and news windows can be
// tried against a site laid out by scripts/publish.sh (see scripts/run.sh).
// Usage: site-server <folder> <port>
// Prints "listening" once the port is its own; a port another program holds is an error.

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
    // cpp-httplib also sets SO_REUSEPORT, which lets a second server share the port and
    // answer every other request; the port must be this server's alone.
    server.set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    if (!server.bind_to_port("127.0.0.1", port)) {
        std::fprintf(stderr, "site-server: port %d on 127.0.0.1 is taken by another program\n",
                     port);
        return 1;
    }
    std::printf("listening on http://127.0.0.1:%d\n", port);
    std::fflush(stdout);
    return server.listen_after_bind() ? 0 : 1;
}
