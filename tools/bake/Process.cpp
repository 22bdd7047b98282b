/*
 * Spawns a program with both its output streams sent to output.txt in the working folder, waits
 * for it, then hands back that text and whether it exited with 0.
 */
#include "Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "BakeFiles.h"

ProcessResult RunProcess(std::vector<std::string> arguments, const std::filesystem::path& folder) {
    std::vector<char*> pointers;
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);

    const std::filesystem::path outputFile = folder / "output.txt";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child carries out these actions in order: the open precedes the chdir, so a relative
    // folder is still found from the caller's directory.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    pid_t child = 0;
    const int error = posix_spawnp(&child, pointers[0], &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) return {false, "cannot run " + arguments[0]};

    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal counts as failed too.
    return {WIFEXITED(status) && WEXITSTATUS(status) == 0, ReadSource(outputFile)};
}
