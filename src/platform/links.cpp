/*
 * Checks a web link and hands it to `xdg-open` in a process of its own.
 */
#include "platform/links.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <string>
#include <thread>

namespace td {

bool is_web_link(std::string_view url) {
    // Taken as unsigned, bytes from 0x80 up aren't negative and so don't count as control
    // characters.
    const auto is_blank_or_control = [](unsigned char byte) { return byte <= ' ' || byte == 0x7F; };
    return (url.starts_with("http://") || url.starts_with("https://")) &&
           std::ranges::none_of(url, is_blank_or_control);
}

bool open_web_link(std::string_view url) {
    if (!is_web_link(url)) return false;

    // The argument array wants writable, null-terminated strings, which a view doesn't promise,
    // hence the copies.
    std::string program = "xdg-open";
    std::string address(url);
    const std::array<char*, 3> arguments{program.data(), address.data(), nullptr};
    pid_t opener = 0;
    if (posix_spawnp(&opener, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) return false;

    // The opener may last as long as the browser does.
    std::thread([opener] { waitpid(opener, nullptr, 0); }).detach();
    return true;
}

}  // namespace td
