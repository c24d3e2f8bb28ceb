#include "TestProgram.h"

using namespace std::chrono_literals;

TestProgram::TestProgram()
    : webFetch(1s)
{
    restart(server.address());
}

TestProgram::~TestProgram()
{
    program.reset(); // its windows go before the server and the folder
}

void TestProgram::restart(const QString& siteAddress)
{
    program.reset();
    program = std::make_unique<Program>(Environment{
        folder.path(), siteAddress, [this](const QUrl& url) { return webFetch.get(url); },
        urls.recorder(), messages.recorder()});
    program->mainWindow().show();
}
