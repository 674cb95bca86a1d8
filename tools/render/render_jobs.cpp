/*
 * Walks the command line in order and groups the cover options into jobs, which a parser that only
 * collects values by name cannot do. Each --template opens a job and the options after it fill
 * that job; a final pass checks that every job has one destination. An error is returned with an
 * empty job list.
 */
#include "tools/render/render_jobs.h"

namespace tarvelo {
namespace {

// The options that belong to one cover, and whether they take a value.
enum class JobOption { none, template_file, out, all_versions, version };

JobOption job_option(const QString& name)
{
    if (name == "template")
        return JobOption::template_file;
    if (name == "out")
        return JobOption::out;
    if (name == "all-versions")
        return JobOption::all_versions;
    if (name == "version")
        return JobOption::version;
    return JobOption::none;
}

// The other options that take a value, whose value is passed over here.
bool takes_a_value(const QString& name)
{
    return name == "store" || name == "dpi" || name == "edition" || name == "program-folder" ||
           name == "save-store" || name == "format";
}

QString& field_of(RenderJob& job, JobOption option)
{
    switch (option) {
    case JobOption::out: return job.out_path;
    case JobOption::all_versions: return job.all_versions_folder;
    // Callers handle `none` and `template_file` themselves, so only `version` gets here.
    default: return job.version;
    }
}

}  // namespace

RenderJobs render_jobs(const QStringList& arguments)
{
    RenderJobs result;
    std::vector<std::pair<JobOption, QString>> before_first;
    for (qsizetype at = 1; at < arguments.size(); ++at) {
        const QString& argument = arguments[at];
        if (!argument.startsWith("--"))
            continue;
        QString name = argument.mid(2);
        std::optional<QString> value;
        // Only the first equals sign splits: `--out=a=b.png` gives "out" and "a=b.png".
        if (const qsizetype equals = name.indexOf('='); equals >= 0) {
            value = name.mid(equals + 1);
            name.truncate(equals);
        }
        const JobOption option = job_option(name);
        if (option == JobOption::none) {
            // Skipping the value keeps it from being read as an option, as in `--edition --out`.
            if (takes_a_value(name) && !value)
                ++at;
            continue;
        }
        if (!value) {
            if (++at >= arguments.size())
                return {{}, QStringLiteral("--%1 needs a value").arg(name)};
            value = arguments[at];
        }
        if (option == JobOption::template_file) {
            result.jobs.push_back(RenderJob{*value, {}, {}, QStringLiteral("1")});
            // Options given before any template go to the first one only. A later option for the
            // same job overwrites them.
            if (result.jobs.size() == 1)
                for (const auto& [early, early_value] : before_first)
                    field_of(result.jobs.front(), early) = early_value;
        } else if (result.jobs.empty()) {
            before_first.emplace_back(option, *value);
        } else {
            field_of(result.jobs.back(), option) = *value;
        }
    }
    if (result.jobs.empty())
        return {{}, QStringLiteral("--template and --out (or --all-versions) are required")};
    for (const RenderJob& job : result.jobs) {
        // Equal emptiness means that both destinations are set or neither is, and both cases are
        // refused.
        if (job.out_path.isEmpty() == job.all_versions_folder.isEmpty())
            return {{}, QStringLiteral("%1 needs either --out or --all-versions").arg(job.template_path)};
    }
    return result;
}

}  // namespace tarvelo
