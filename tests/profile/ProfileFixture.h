#pragma once
// Runs the real program without a person, with profile files in a folder of
// their own. File dialogs and message boxes take their answers from queues;
// whatever was asked is kept in `requests`.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/pmtest.h"
#include "profile/profile.h"
#include "shell/shell.h"

inline void PumpMessages()
{
    for (int i = 0; i < 5; i++) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

inline bool RunningAsRoot() { return geteuid() == 0; }

using Bytes = std::vector<unsigned char>;

inline Bytes ProfileBytes()
{
    const auto* p = reinterpret_cast<const unsigned char*>(&StudentProfile);
    return Bytes(p, p + sizeof(StudentProfile));
}

inline void SetProfileBytes(const Bytes& bytes)
{
    memcpy(&StudentProfile, bytes.data(), std::min(bytes.size(), sizeof(StudentProfile)));
}

// A saved profile: version 2.3 and every range within its page's limits.
inline Bytes ValidProfileImage()
{
    StudentProfileRecord saved = StudentProfile;
    ResetProfile();
    StudentProfile.ProfileVersion = 2.3f;
    Bytes bytes = ProfileBytes();
    StudentProfile = saved;
    return bytes;
}

template <typename T>
void PutAt(Bytes& bytes, size_t offset, T value)
{
    memcpy(bytes.data() + offset, &value, sizeof(value));
}

class ProfileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/quizzle-profile-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        pmtest::SetModalHandler([this](const pmtest::ModalRequest& request) -> ULONG { return Answer(request); });
        ASSERT_EQ(QuizzleStart(), 0);
        PumpMessages();
        pmtest::Events().clear();
        requests.clear();
    }

    void TearDown() override
    {
        std::error_code ignored;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ignored)) {
            std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ignored);
        }
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                     ignored);
        std::filesystem::remove_all(folder, ignored);
        pmtest::ClearFailures();
    }

public:
    std::string Path(const std::string& name) const { return folder + "/" + name; }

    static void WriteFile(const std::string& path, const Bytes& bytes)
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    static Bytes ReadFile(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    static std::string Title()
    {
        CHAR title[ProfilePathSize + 100] = "";
        WinQueryWindowText(WinWindowFromID(MainFrame, FID_TITLEBAR), sizeof(title), title);
        return title;
    }

    // The next file dialog is closed with OK on this name, or cancelled.
    void ChooseFile(const std::string& path) { fileAnswers.push_back(path); }
    void CancelFileDialog() { fileAnswers.push_back(std::nullopt); }
    // The next message box is answered with this button (otherwise OK).
    void AnswerBox(ULONG button) { boxAnswers.push_back(button); }

    std::vector<const pmtest::ModalRequest*> RequestsOf(pmtest::ModalRequest::Kind kind) const
    {
        std::vector<const pmtest::ModalRequest*> found;
        for (const auto& request : requests) {
            if (request.kind == kind) {
                found.push_back(&request);
            }
        }
        return found;
    }

    std::vector<std::string> MessageTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& request : requests) {
            if (request.kind == pmtest::ModalRequest::MessageBox) {
                texts.push_back(request.text);
            }
        }
        return texts;
    }

    struct FileDialogSeen {
        std::string initialName;
        std::string title;
        std::string okText;
        ULONG flags;
    };

    std::string folder;
    std::vector<pmtest::ModalRequest> requests;
    std::vector<FileDialogSeen> fileDialogs;
    std::deque<std::optional<std::string>> fileAnswers;
    std::deque<ULONG> boxAnswers;
    // Runs inside a file dialog, before it is answered (for instance to press its Help button).
    std::function<void(const pmtest::ModalRequest&)> insideFileDialog;

private:
    ULONG Answer(const pmtest::ModalRequest& request)
    {
        requests.push_back(request);
        switch (request.kind) {
        case pmtest::ModalRequest::FileDialog: {
            FILEDLG* dialog = request.fileDlg;
            fileDialogs.push_back({dialog->szFullFile, dialog->pszTitle ? dialog->pszTitle : "",
                                   dialog->pszOKButton ? dialog->pszOKButton : "", dialog->fl});
            if (insideFileDialog) {
                insideFileDialog(request);
            }
            if (fileAnswers.empty() || !fileAnswers.front()) {
                if (!fileAnswers.empty()) {
                    fileAnswers.pop_front();
                }
                return DID_CANCEL;
            }
            std::string name = *fileAnswers.front();
            fileAnswers.pop_front();
            snprintf(dialog->szFullFile, sizeof(dialog->szFullFile), "%s", name.c_str());
            return DID_OK;
        }
        case pmtest::ModalRequest::MessageBox: {
            if (boxAnswers.empty()) {
                return MBID_OK;
            }
            ULONG button = boxAnswers.front();
            boxAnswers.pop_front();
            return button;
        }
        default:
            return 1;
        }
    }
};
