// The code table of the text layouts and their road through the dispatcher.
#include "billing/layouts/LayoutsDeTexto.h"

#include "billing/layouts/ConsultasDosLayouts.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/TextRender.h"

namespace cv::billing {

namespace layouts {
// Declared here by hand rather than through a header, so a changed name in a layout's own file
// shows up when linking.
const print::layout::TextLayout &layout0001();
const print::layout::TextLayout &layout0002();
const print::layout::TextLayout &layout0005();
const print::layout::TextLayout &layout0013();
const print::layout::TextLayout &layout0014();
} // namespace layouts

namespace {

// The codes to register. Keep it in step with LayoutDeTexto: a code listed here without a branch
// there would be registered and yield an empty job.
const char *const Codigos[] = {"0001", "0002", "0005", "0013", "0014"};

} // namespace

QStringList FonteDoLayout::lookup(const QString &name) const
{
    // The issuer is found through the invoice's own company code. Nothing is kept between calls,
    // so each lookup of "Emitente" runs the function again; without a function the list is empty.
    if (name == QLatin1String("Emitente"))
        return m_emitente ? m_emitente(text(QStringLiteral("Empresa"))) : QStringList();
    return FonteDaFatura::lookup(name);
}

const print::layout::TextLayout *LayoutDeTexto(const QString &codigo)
{
    using namespace layouts;
    // Codes are compared exactly, so "0001 " with a trailing blank gets null. The pointers lead to
    // static tables and must not be deleted.
    if (codigo == QLatin1String("0001"))
        return &layout0001();
    if (codigo == QLatin1String("0002"))
        return &layout0002();
    if (codigo == QLatin1String("0005"))
        return &layout0005();
    if (codigo == QLatin1String("0013"))
        return &layout0013();
    if (codigo == QLatin1String("0014"))
        return &layout0014();
    return nullptr;
}

print::TextJob MontaLayoutDeTexto(const QString &codigo, const print::layout::LayoutSource &fonte)
{
    const print::layout::TextLayout *layout = LayoutDeTexto(codigo);
    if (!layout)
        return print::TextJob();
    print::TextJob job = print::layout::renderLayout(*layout, fonte, false);
    // A reference into the job: the changes below take effect because they are made before anyone
    // closes it.
    print::TextSettings &s = job.settings();
    if (codigo == QLatin1String("0013"))
        s.testPort = true;   // the printer must be ready before the pre-printed form is fed
    if (codigo == QLatin1String("0014")) {
        s.preview.caption = QStringLiteral("FATURA NR: ") + fonte.text(QStringLiteral("Fatura"));
        s.preview.look = print::PageLook::Striped;
        s.preview.showSave = true;
    }
    return job;
}

QStringList GradeDoLayout(const QString &codigo, const print::layout::LayoutSource &fonte)
{
    return print::documentGrid(MontaLayoutDeTexto(codigo, fonte).document());
}

QStringList EmitenteNoServidor(const QString &empresa)
{
    data::ClientDataSet &g = *Form_Fat().ClientDataSet_Geral;
    // Reuses the form's general dataset, closing it before the query changes; whatever it held
    // before is lost.
    const auto abre = [&g](const char *consulta, const char *parametro, const QString &valor) {
        g.close();
        g.setCommandText(QString::fromUtf8(consulta));
        g.setParam(QLatin1String(parametro), valor);
        g.open();
    };
    abre(consultas::layouts::EmpresaDaFatura, "Empresa", empresa);
    if (g.isEmpty())
        return {};
    // The company's fields are copied out before the second query replaces them in the same
    // dataset.
    QStringList r{g.field(0)->asString(), g.field(1)->asString()};
    abre(consultas::layouts::FilialDaEmpresa, "Cnpj", r.first());
    // A company without a branch gets eight empty strings, so the list has ten entries and the
    // column numbers still fit. An unknown company gave an empty list above.
    for (int i = 0; i < 8; ++i)
        r << (g.isEmpty() ? QString() : g.field(i)->asString());
    return r;
}

void RegistraLayoutsDeTexto()
{
    for (const char *codigo : Codigos) {
        const QString c = QLatin1String(codigo);
        // The code is captured by value because the handler runs long after this loop has ended.
        RegistraLayoutDaFatura(c, [c](const DadosDaFatura &dados, const PedidoDaFatura &) {
            const FonteDoLayout fonte(dados, EmitenteNoServidor);
            print::TextJob job = MontaLayoutDeTexto(c, fonte);
            // Read before close, to tell a shown invoice from a printed one when close succeeds.
            const bool previa = job.settings().preview.enabled;
            ResultadoDaFatura r;
            if (job.close()) {
                r.situacao = previa ? ResultadoDaFatura::Situacao::Visualizada : ResultadoDaFatura::Situacao::Impressa;
            } else {
                r.situacao = ResultadoDaFatura::Situacao::Falhou;
                r.mensagem = QStringLiteral("Fatura não Impressa");
            }
            return r;
        });
    }
}

} // namespace cv::billing
