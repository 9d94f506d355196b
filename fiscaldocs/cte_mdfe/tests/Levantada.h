/*
 * Runs a call and hands back the CT-e, MDF-e or XML exception it threw as plain strings, or
 * nullopt when it threw nothing.
 */
#pragma once
// What a call raised, for tests that compare the exception's class and message.

#include "fiscaldocs/cte_mdfe/Excecoes.h"
#include "fiscaldocs/cte_mdfe/ExcecoesMDFe.h"
#include "platform/xml/XmlDocument.h"

#include <QString>

#include <functional>
#include <optional>

namespace cv::fiscal::test {

struct Raised { QString className, message; };

inline std::optional<Raised> raised(const std::function<void()> &call)
{
    try {
        call();
    } catch (const EfdCTeBaseException &e) {
        return Raised{QString::fromLatin1(e.className()), e.message()};
    } catch (const mdfe::EfdMDFeBaseException &e) {
        return Raised{QString::fromLatin1(e.className()), e.message()};
    } catch (const cv::xml::XmlError &e) {
        // The class name is fixed here and the text comes from reason(). Exceptions of other types
        // pass through to the caller.
        return Raised{QStringLiteral("XmlError"), e.reason()};
    }
    return std::nullopt;
}

}  // namespace cv::fiscal::test
