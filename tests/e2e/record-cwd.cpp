// A tiny program for the end-to-end tests: it appends the folder it was started in
// to record-cwd.log beside itself, then ends.
#include <filesystem>
#include <fstream>

int main()
{
    namespace fs = std::filesystem;
    const fs::path self = fs::read_symlink("/proc/self/exe");
    std::ofstream log(self.parent_path() / "record-cwd.log", std::ios::app);
    log << fs::current_path().string() << '\n';
    return log ? 0 : 1;
}
