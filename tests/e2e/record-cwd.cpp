// A tiny program for the end-to-end tests: it appends the folder it was started in
// to record-cwd.log beside itself, and the window-system setting it was given
// (QT_QPA_PLATFORM, or "-" for none) to record-cwd.env, then ends.
#include <cstdlib>
#include <filesystem>
#include <fstream>

int main()
{
    namespace fs = std::filesystem;
    const fs::path self = fs::read_symlink("/proc/self/exe");
    std::ofstream env(self.parent_path() / "record-cwd.env", std::ios::app);
    const char *platform = std::getenv("QT_QPA_PLATFORM");
    env << (platform ? platform : "-") << '\n';
    std::ofstream log(self.parent_path() / "record-cwd.log", std::ios::app);
    log << fs::current_path().string() << '\n';
    return log && env ? 0 : 1;
}
