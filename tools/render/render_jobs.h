#pragma once
// The covers one run of tarvelo-render draws: every --template starts one,
// and --out, --version and --all-versions belong to the --template before
// them (those standing before the first --template, to the first).
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace tarvelo {

struct RenderJob {
    QString template_path;
    QString out_path;            // one image, or
    QString all_versions_folder;  // every version, as <id>-<n>.<format>
    QString version = "1";
};

struct RenderJobs {
    std::vector<RenderJob> jobs;
    QString error;  // set when the arguments do not make jobs
};

// `arguments` as the program got them, its own name first; the parser has
// already refused unknown options.
RenderJobs render_jobs(const QStringList& arguments);

}  // namespace tarvelo
