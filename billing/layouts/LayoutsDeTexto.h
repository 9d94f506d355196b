#pragma once
// The invoice's dot-matrix layouts "0001", "0002", "0005", "0013" and "0014": one interpreter
// table each over the invoice loaded by ImprimeFatura and the session record, with custom steps
// for the bill lists that run over pages. Numbers print with the Brazilian decimal comma.

#include "billing/ImprimeFatura.h"
#include "billing/printouts/DadosDaFatura.h"
#include "platform/print/TextJob.h"
#include "platform/print/TextLayout.h"

#include <QStringList>
#include <functional>

namespace cv::billing {

// The layouts' view: the invoice of FonteDaFatura plus the issuer of the invoice's company
// ("Emitente": Cnpj, RazaoSocial, TipoDeEndereco, Endereco, Numero, Bairro, Cidade, Uf, Cep,
// Fone), which "0005" and "0014" read through the server.
class FonteDoLayout : public FonteDaFatura {
public:
    using Emitente = std::function<QStringList(const QString &empresa)>;
    FonteDoLayout(const DadosDaFatura &dados, Emitente emitente) : FonteDaFatura(dados), m_emitente(std::move(emitente)) {}
    QStringList lookup(const QString &name) const override;

private:
    Emitente m_emitente;
};

// The table of a code, null for a code that is not a text layout.
const print::layout::TextLayout *LayoutDeTexto(const QString &codigo);
// The job of a code with its settings and pages, opened and not closed (tests read it).
print::TextJob MontaLayoutDeTexto(const QString &codigo, const print::layout::LayoutSource &fonte);
// The page grid of a code (golden files).
QStringList GradeDoLayout(const QString &codigo, const print::layout::LayoutSource &fonte);
// The issuer as the server holds it: the company by code, then its branch by the company's CNPJ.
QStringList EmitenteNoServidor(const QString &empresa);
// Registers the five codes in the dispatcher's table.
void RegistraLayoutsDeTexto();

} // namespace cv::billing
