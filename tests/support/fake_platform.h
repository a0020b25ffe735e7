#pragma once
// Fakes of the operating-system services: a registry of raw bytes and types, a file
// system of named files and folders, a program starter and a mail link opener, each
// recording what it was asked; FakeServices holds one of each for a window. With nothing
// stored, the system-information tool is missing.
#include "failure.h"
#include "platform.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace corvane::test {

struct StoredValue {
    std::uint32_t type = platform::kRegSz;
    std::string bytes;
};

// A text value as the registry keeps it: the text and a final zero byte.
inline StoredValue Text(const std::string& text) { return {platform::kRegSz, text + '\0'}; }

class FakeRegistry : public platform::Registry {
public:
    // The value name of the key below HKEY_LOCAL_MACHINE.
    void Store(const std::string& key, const std::string& name, StoredValue value)
    {
        keys_[key][name] = std::move(value);
    }

    long OpenKey(platform::KeyHandle root, const std::string& subKey, std::uint32_t access,
                 platform::KeyHandle& key) override
    {
        accessMasks.push_back(access);
        openedNames.push_back(subKey);
        if (root != platform::kHkeyLocalMachine || !keys_.contains(subKey))
            return platform::kErrorFileNotFound;
        key = nextHandle_++;
        openHandles_[key] = subKey;
        return 0;
    }

    long QueryValue(platform::KeyHandle key, const std::string& valueName, std::uint32_t& type,
                    unsigned char* data, std::uint32_t& size) override
    {
        bufferSizes.push_back(size);
        bufferWasZeroed.push_back(
            std::all_of(data, data + size, [](unsigned char c) { return c == 0; }));
        const auto open = openHandles_.find(key);
        if (open == openHandles_.end()) return platform::kErrorInvalidHandle;
        const auto& values = keys_.at(open->second);
        const auto found = values.find(valueName);
        if (found == values.end()) return platform::kErrorFileNotFound;
        const std::string& bytes = found->second.bytes;
        if (bytes.size() > size) {
            size = static_cast<std::uint32_t>(bytes.size());
            return platform::kErrorMoreData;
        }
        std::memcpy(data, bytes.data(), bytes.size());
        size = static_cast<std::uint32_t>(bytes.size());
        type = found->second.type;
        return 0;
    }

    void CloseKey(platform::KeyHandle key) override
    {
        if (openHandles_.erase(key) == 0) ++badCloses;
    }

    std::size_t OpenKeyCount() const { return openHandles_.size(); }

    std::vector<std::uint32_t> accessMasks;
    std::vector<std::string> openedNames;
    std::vector<std::uint32_t> bufferSizes;
    std::vector<bool> bufferWasZeroed;
    int badCloses = 0; // closes of a handle that was not open

private:
    std::map<std::string, std::map<std::string, StoredValue>> keys_;
    std::map<platform::KeyHandle, std::string> openHandles_;
    platform::KeyHandle nextHandle_ = 0x1000;
};

class FakeFileSearch : public platform::FileSearch {
public:
    std::set<std::string> files;   // ordinary files, by full path
    std::set<std::string> folders; // never found by the search
    std::set<std::string> unsearchable;
    std::vector<std::string> searched;

    std::string FindOrdinaryFile(const std::string& path) override
    {
        searched.push_back(path);
        if (unsearchable.contains(path)) throw Failure("cannot search " + path);
        if (!files.contains(path)) return {};
        return path.substr(path.find_last_of('\\') + 1);
    }
};

class FakeProgramStarter : public platform::ProgramStarter {
public:
    std::set<std::string> programs; // the paths that can be started
    std::vector<std::string> started;

    void StartProgram(const std::string& path) override
    {
        if (!programs.contains(path)) throw Failure("cannot start " + path);
        started.push_back(path);
    }
};

class FakeMailLinkOpener : public platform::MailLinkOpener {
public:
    std::vector<std::string> links;
    std::vector<std::uintptr_t> owners;

    void OpenMailLink(const std::string& link, std::uintptr_t owner) override
    {
        links.push_back(link);
        owners.push_back(owner);
    }
};

struct FakeServices {
    FakeRegistry registry;
    FakeFileSearch files;
    FakeProgramStarter starter;
    FakeMailLinkOpener mail;

    platform::Services View() { return {registry, files, starter, mail}; }
};

} // namespace corvane::test
