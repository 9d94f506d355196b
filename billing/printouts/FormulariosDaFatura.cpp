/*
 * Runs the page forms behind the codes that RegistraLayoutsDePagina registers. Each callback
 * adjusts a copy of the request, gets the form for its code and calls imprime. A form is created
 * on first use and kept, with its cached logo, until LiberaFormulariosDaFatura is called. The
 * invoice and its receipt become one document per sheet, which goes to the preview or printer or,
 * for the invoice, to PDF files.
 */
#include "billing/printouts/FormulariosDaFatura.h"

#include "billing/Instalacao.h"
#include "billing/printouts/MemorandoDaFatura.h"
#include "billing/printouts/PaginasDaFatura.h"
#include "platform/os/InstallFolder.h"
#include "platform/print/PageRender.h"
#include "shell/Config.h"
#include "shell/LogoDeCliente.h"
#include "shell/Processa.h"

#include <QDir>
#include <map>
#include <memory>

namespace cv::billing {

// Keeps the logo in the form and chooses again only when the last choice depended on the invoice.
// The returned reference is to that member, so a later call can change the image behind it.
const QImage &FormularioDePagina::escolheLogo(const DadosDaFatura &dados)
{
    if (m_escolhido && !m_dependeDaFatura)
        return m_logo;
    const shell::TConfig &c = shell::Config();
    const EscolhaDoLogo e = LogoDaFatura(m_formulario, instalacao::nome(c), dados.fatura.texto(QStringLiteral("Empresa")), c.Filial);
    // Cleared first, so that an invoice without a logo does not inherit the one of the invoice
    // before.
    m_logo = QImage();
    if (!e.imagem.isEmpty()) {
        static shell::TForm_LogoDeCliente *logos = new shell::TForm_LogoDeCliente;
        m_logo = logos->imagem(e.imagem).toImage();
    }
    m_escolhido = true;
    m_dependeDaFatura = e.dependeDaFatura;
    return m_logo;
}

// The last sheet gets the plain name and the earlier ones a number: three sheets of invoice 123
// give Fatura_123_01.pdf, Fatura_123_02.pdf and Fatura_123.pdf. The list has at least one name
// even for zero sheets, so last() is valid on it.
QStringList ArquivosDaCopia(const QString &pasta, const QString &fatura, bool pastaPorFatura, int folhas)
{
    const QString nome = QStringLiteral("Fatura_") + fatura.trimmed();
    QString base = QDir(pasta).filePath(nome);
    if (pastaPorFatura)
        base = QDir(base).filePath(nome);
    QStringList arquivos;
    for (int i = 1; i < folhas; ++i)
        arquivos << base + QStringLiteral("_%1.pdf").arg(i, 2, 10, QLatin1Char('0'));
    arquivos << base + QStringLiteral(".pdf");
    return arquivos;
}

namespace {

// Each sheet of the bill memo as its own document, in order.
QList<print::PageDocument> folhasDaFatura(const DadosDaFatura &dados, bool recibo, const QImage &logo)
{
    const shell::TConfig &c = shell::Config();
    const bool semDestinatario = !recibo && instalacao::memorandoSemDestinatario(c);
    FonteDaFatura fonte(dados);
    FolhaDaFatura folha;
    folha.recibo = recibo;
    folha.logo = logo;
    folha.emitente = NomeDoEmitente(recibo ? FormularioDaFatura::FaturaRecibo : FormularioDaFatura::Fatura0000, c,
                                    dados.fatura.texto(QStringLiteral("Empresa")), dados.fatura.texto(QStringLiteral("SerieDaFatura")));
    folha.observacoes = ObservacoesDaFatura(dados, c);
    QList<print::PageDocument> docs;
    // Only the memo lines change from sheet to sheet; issuer, logo and notes repeat. A new report
    // per sheet keeps each one a separate document.
    for (const QStringList &memorando : FolhasDoMemorando(dados.ctrc, semDestinatario)) {
        folha.memorando = memorando;
        print::Report r;
        MontaFolhaDaFatura(r, fonte, c, folha);
        docs << r.prepare();
    }
    return docs;
}

// Every sheet to the preview or the printer; the outcome of the last.
ResultadoDaFatura saidaDasFolhas(const QList<print::PageDocument> &docs, bool visualizar)
{
    ResultadoDaFatura r;
    for (const print::PageDocument &d : docs) {
        r = SaidaDaFatura(d, visualizar);
        // Stops at the first failure, so the remaining sheets are not sent; any other outcome lets
        // the loop go on.
        if (r.situacao == ResultadoDaFatura::Situacao::Falhou)
            return r;
    }
    return r;
}

} // namespace

ResultadoDaFatura TForm_Fat_Carteira_Vrk::imprime(const DadosDaFatura &dados, const PedidoDaFatura &pedido)
{
    const QList<print::PageDocument> docs = folhasDaFatura(dados, false, escolheLogo(dados));
    if (!pedido.ExportarPdf)
        return saidaDasFolhas(docs, pedido.Visualizar);

    const QString fatura = dados.fatura.texto(QStringLiteral("Fatura")).trimmed();
    shell::MostraProcessa(QStringLiteral("Gerando Fatura do nº ") + fatura);
    ResultadoDaFatura r;
    // Success is assumed here and withdrawn if a sheet cannot be written.
    r.situacao = ResultadoDaFatura::Situacao::Exportada;
    const QString pasta = os::installSubFolder(QStringLiteral("CópiaDeFatura"));
    const QStringList arquivos = ArquivosDaCopia(pasta, fatura, pedido.PastaPorFatura, int(docs.size()));
    // All the files share one folder, so the path of the last is enough to create it.
    if (pedido.PastaPorFatura)
        QDir().mkpath(QFileInfo(arquivos.last()).absolutePath());
    for (qsizetype i = 0; i < docs.size(); ++i) {
        const QString escrito = print::exportPdf(docs.at(i), arquivos.at(i));
        // An empty path means the write failed. The loop is left with break so that the progress
        // notice is still closed; sheets already written stay on disk and in the list.
        if (escrito.isEmpty()) {
            r.situacao = ResultadoDaFatura::Situacao::Falhou;
            r.mensagem = QStringLiteral("Não foi possível gravar ") + arquivos.at(i);
            break;
        }
        r.arquivos << escrito;
    }
    shell::FechaProcessa();
    return r;
}

ResultadoDaFatura TForm_Fat_Carteira_Vrk_Recibo::imprime(const DadosDaFatura &dados, const PedidoDaFatura &pedido)
{
    return saidaDasFolhas(folhasDaFatura(dados, true, escolheLogo(dados)), pedido.Visualizar);
}

namespace {

std::map<QString, std::unique_ptr<FormularioDePagina>> &formularios()
{
    static std::map<QString, std::unique_ptr<FormularioDePagina>> f;
    return f;
}

} // namespace

// Declared by hand instead of through a header, so a changed signature must be repeated here.
std::unique_ptr<FormularioDePagina> CriaDuplicata(const QString &codigo);   // Duplicatas.cpp
std::unique_ptr<FormularioDePagina> CriaCartaDeInstrucao();                // CartaDeInstrucao.cpp

FormularioDePagina &FormularioDoCodigo(const QString &codigo)
{
    // The lookup inserts an empty entry for a new code, which the block below fills. The final
    // case passes any other code to CriaDuplicata.
    auto &f = formularios()[codigo];
    if (!f) {
        if (codigo == QLatin1String("0000"))
            f = std::make_unique<TForm_Fat_Carteira_Vrk>();
        else if (codigo == QLatin1String("FARC"))
            f = std::make_unique<TForm_Fat_Carteira_Vrk_Recibo>();
        else if (codigo == QLatin1String("0012"))
            f = CriaCartaDeInstrucao();
        else
            f = CriaDuplicata(codigo);
    }
    return *f;
}

// Destroys the forms, so references from FormularioDoCodigo must not be used afterwards. The next
// print builds the form again and chooses its logo anew.
void LiberaFormulariosDaFatura() { formularios().clear(); }

void RegistraLayoutsDePagina()
{
    for (const char *codigo : {"0000", "FARC", "9999", "9998", "0012"}) {
        const QString c = QLatin1String(codigo);
        // The code is captured by value because the callback outlives the loop. The form is looked
        // up at each call, not stored, so the callback still works after the forms are released.
        RegistraLayoutDaFatura(c, [c](const DadosDaFatura &d, const PedidoDaFatura &p) {
            PedidoDaFatura pedido = p;
            if (c != QLatin1String("0000"))   // only the invoice is written as PDF
                pedido.ExportarPdf = pedido.PastaPorFatura = false;
            return FormularioDoCodigo(c).imprime(d, pedido);
        });
    }
}

} // namespace cv::billing
