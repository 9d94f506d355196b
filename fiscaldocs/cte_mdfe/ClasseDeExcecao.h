/*
 * Stamps out a complete exception class from a name and a base. The generated public constructor
 * hands the class's own name up as text, and the protected three-argument constructor has the
 * shape that a further class expects of its base, so generated classes can be stacked several
 * levels deep.
 */
#pragma once
// One class of a fiscal exception family whose base takes the class name, the message and the
// log folder (the CT-e's and the NF-e's families): the name is what the log line prints.
#include "platform/text/NumberFormat.h"

#include <QString>

#include <initializer_list>

// The name is taken from the macro argument itself, so it follows the class identifier when that
// is renamed. The protected constructor passes on a derived class's name in place of this one's.
// CreateFmt returns the class by value, so throwing its result keeps the exact type for the catch
// clauses.
#define CV_FISCAL_EXCEPTION(Name, Base)                                                                 \
    class Name : public Base                                                                            \
    {                                                                                                   \
    public:                                                                                             \
        explicit Name(const QString &message, const QString &diretorioLog = {})                        \
            : Base(#Name, message, diretorioLog) {}                                                     \
        static Name CreateFmt(const QString &fmt, std::initializer_list<cv::text::FormatArg> args,     \
                              const QString &diretorioLog = {})                                         \
        {                                                                                               \
            return Name(cv::text::format(fmt, args), diretorioLog);                                     \
        }                                                                                               \
                                                                                                        \
    protected:                                                                                          \
        Name(const char *className, const QString &message, const QString &diretorioLog)               \
            : Base(className, message, diretorioLog) {}                                                 \
    };
