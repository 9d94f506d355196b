/*
 * Loads a bill into the shared TForm_Cnh and runs the layout that the dispatch table holds for the
 * requested code. The table pairs each code with a title prefix, the kind of argument its layout
 * takes and the layout itself, which may be empty. ImprimeConhecimento loads first, then turns the
 * argument kind into ArgumentosDoLayout and runs the layout under a temporary message hook. Remote
 * errors and standard exceptions end as a Falhou outcome instead of reaching the caller. Layouts
 * replaced through defineLayoutDeConhecimento take effect from the next print.
 */
#include "billoflading/printouts/ImprimeConhecimento.h"

#include "billoflading/printouts/Cnh.h"
#include "billoflading/printouts/Instalacao.h"
#include "billoflading/printouts/LayoutsDoConhecimento.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Provider.h"
#include "platform/print/TextJob.h"
#include "platform/remote/SocketConnection.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "shell/Config.h"

#include <utility>

namespace cv::billoflading::printouts {

namespace {

struct EntradaDoConhecimento {
    CodigoDoConhecimento codigo;
    LayoutDeConhecimento layout;
};

// The reference is to the one live table, built on first use. layoutDoConhecimentoConstruido must
// not come back here while it is being built, since re-entering the initialisation of a static is
// undefined.
QList<EntradaDoConhecimento> &tabelaDoDespacho()
{
    static QList<EntradaDoConhecimento> tabela = [] {
        using A = ArgumentoDoLayout;
        // The closing blank is part of the prefix, because the number is appended to it directly.
        const QString ctrc = QStringLiteral("CTRC NR: ");
        const QString minuta = QStringLiteral("MINUTA NR: ");
        const QList<CodigoDoConhecimento> codigos{
            {"0001", ctrc, A::Nenhum},     {"0002", ctrc, A::Nenhum},
            {"0003", QStringLiteral("NOTA FISCAL NR: "), A::Nenhum},
            {"0004", ctrc, A::Nenhum},     {"0005", ctrc, A::Nenhum},     {"0007", ctrc, A::Nenhum},
            {"0008", ctrc, A::Nenhum},     {"0011", ctrc, A::Nenhum},     {"0012", ctrc, A::Nenhum},
            {"0013", ctrc, A::Nenhum},     {"0023", ctrc, A::Nenhum},     {"0026", minuta, A::Nenhum},
            {"0027", ctrc, A::Nenhum},     {"0028", ctrc, A::Nenhum},     {"0029", ctrc, A::Nenhum},
            {"0030", ctrc, A::Nenhum},     {"0031", ctrc, A::Nenhum},     {"0032", ctrc, A::Nenhum},
            {"0033", ctrc, A::Nenhum},     {"0034", minuta, A::Nenhum},   {"0035", ctrc, A::Nenhum},
            {"0036", ctrc, A::Nenhum},     {"0037", ctrc, A::Nenhum},     {"0038", ctrc, A::Nenhum},
            {"0039", ctrc, A::Percentual}, {"0040", ctrc, A::Nenhum},     {"0041", ctrc, A::Nenhum},
            {"1000", ctrc, A::Nenhum},     {"1001", ctrc, A::Nenhum},     {"0042", ctrc, A::Nenhum},
            {"0043", ctrc, A::Nenhum},     {"0044", ctrc, A::Nenhum},     {"0045", ctrc, A::Nenhum},
            {"0046", ctrc, A::Nenhum},     {"0047", ctrc, A::Nenhum},     {"0048", ctrc, A::Nenhum},
            {"0049", ctrc, A::Nenhum},     {"0050", ctrc, A::Nenhum},
            {"0051", {}, A::Nenhum},   // page report
            {"0052", ctrc, A::Percentual}, {"0053", ctrc, A::Percentual}, {"0054", ctrc, A::Percentual},
            {"0055", ctrc, A::Percentual}, {"0056", ctrc, A::Nenhum},     {"0057", ctrc, A::Nenhum},
            {"0058", ctrc, A::Nenhum},     {"0059", ctrc, A::Nenhum},     {"0060", ctrc, A::Nenhum},
            {"0061", ctrc, A::Nenhum},     {"0062", minuta, A::Visualizacao},
            {"0063", {}, A::Modo},     // page report
            {"0064", ctrc, A::Percentual}, {"0066", ctrc, A::Nenhum},     {"0067", ctrc, A::Nenhum},
        };
        QList<EntradaDoConhecimento> t;
        for (const CodigoDoConhecimento &c : codigos)
            t.append({c, layoutDoConhecimentoConstruido(c.codigo)});
        return t;
    }();
    return tabela;
}

ArgumentosDoLayout argumentosDe(const CodigoDoConhecimento &c, double percentual)
{
    ArgumentosDoLayout a;
    a.prefixoDoTrabalho = c.prefixoDoTrabalho;
    switch (c.argumento) {
    // Passed on as given: 50 arrives as 50, not 0.5. Codes of another kind keep the default of
    // 100.
    case ArgumentoDoLayout::Percentual:
        a.percentual = percentual;
        break;
    case ArgumentoDoLayout::Visualizacao:
        a.visualizar = true;
        break;
    case ArgumentoDoLayout::Modo:
        // Flag and word come from one rule so that they agree: FRONDILEX gives true and
        // "Visualizar", CABRUNEL false and "Imprimir".
        a.visualizar = instalacao::visualizaMinuta0063(shell::Config().NomeFantasia);
        a.modo = a.visualizar ? QStringLiteral("Visualizar") : QStringLiteral("Imprimir");
        break;
    case ArgumentoDoLayout::Nenhum:
        break;
    }
    return a;
}

// Runs one layout; false with the message of the failure.
bool executaLayoutDoConhecimento(const EntradaDoConhecimento &e, TForm_Cnh &form, const ArgumentosDoLayout &a, QString &mensagem)
{
    QString dito;
    // The setter returns the hook it replaces; setting null first gets hold of the previous one,
    // which the new hook needs for passing messages on.
    const print::MessageHook anterior = print::setPrintMessageHook(nullptr);
    // Keeps the last message said and still forwards each one. It refers to locals of this
    // function, so it must be removed on every way out.
    print::setPrintMessageHook([&](const QString &m) {
        dito = m;
        if (anterior)
            anterior(m);
    });
    bool ok = false;
    try {
        ok = e.layout(form, a);
    } catch (...) {
        // Without this the hook would outlive `dito` and `anterior` after an exception. The
        // exception itself goes on to ImprimeConhecimento.
        print::setPrintMessageHook(anterior);
        throw;
    }
    print::setPrintMessageHook(anterior);
    if (!ok)
        mensagem = dito.isEmpty() ? QStringLiteral("A impressão do conhecimento falhou.") : dito;
    return ok;
}

} // namespace

const QList<CodigoDoConhecimento> &codigosDoConhecimento()
{
    // Copied once from the table; this stays valid because defineLayoutDeConhecimento changes
    // layouts, not codes.
    static const QList<CodigoDoConhecimento> codigos = [] {
        QList<CodigoDoConhecimento> c;
        for (const EntradaDoConhecimento &e : tabelaDoDespacho())
            c << e.codigo;
        return c;
    }();
    return codigos;
}

LayoutDeConhecimento defineLayoutDeConhecimento(const QString &codigo, LayoutDeConhecimento layout)
{
    for (EntradaDoConhecimento &e : tabelaDoDespacho())
        if (e.codigo.codigo == codigo)
            return std::exchange(e.layout, std::move(layout));
    // An unknown code adds nothing, and its answer looks the same as that of a known code that had
    // no layout.
    return {};
}

bool CarregaDadosDeImpressao(TForm_Cnh &form, const QString &FilialLancamento, const QString &Controle)
{
    data::ClientDataSet &ds = *form.ClientDataSet_CtrcImpNova;
    ds.close();
    ds.setCommandText({});
    // Null both when no server is set and when it is of another type; either way the error is
    // raised before any remote call.
    auto *broker = dynamic_cast<remote::ConnectionBroker *>(ds.remoteServer());
    if (!broker)
        throw data::RemoteError(QStringLiteral("error"), QStringLiteral("Sem conexão com o servidor operacional."));
    // The key is copied because it is passed by reference to the server; the caller's strings stay
    // as they were.
    QString filial = FilialLancamento, controle = Controle;
    // Must come before the open below, which fetches the rows prepared for this key.
    broker->appServer().call(QStringLiteral("ImpressaoDeCtrcNovo"), {remote::Arg::ref(filial), remote::Arg::ref(controle)});
    ds.open();
    return !ds.isEmpty();
}

ResultadoDaImpressaoDoConhecimento ImprimeConhecimento(const QString &FilialLancamento, const QString &Controle,
                                                       const QString &CodigoDoFormulario, double PercentualDoFrete)
{
    using R = ResultadoDaImpressaoDoConhecimento;
    // Starts as SemLayout and stays so when no entry has the code or its layout is empty.
    R r;
    try {
        TForm_Cnh &form = Form_Cnh();
        const shell::TConfig &config = shell::Config();
        // The active test limits the opening to the first print; later ones reuse the open rows.
        if (instalacao::abreFaixasDePeso(config.NomeFantasia, config.Filial) && !form.ClientDataSet_IcmsCabrunelCE->active()) {
            form.ClientDataSet_IcmsCabrunelCE->close();
            form.ClientDataSet_IcmsCabrunelCE->open();
        }
        // False means that the load worked but found no row; a server failure throws and is
        // handled at the end.
        if (!CarregaDadosDeImpressao(form, FilialLancamento, Controle)) {
            ui::messageBox(QString::fromUtf8("Controle não Encontrado para Impressão"), {}, ui::MessageButtons::Ok,
                           ui::MessageIcon::Information);
            r.situacao = R::NaoEncontrado;
            return r;
        }
        // The loop does not stop at a match, so codes must stay unique in the table: a repeated
        // one would print the bill twice.
        for (const EntradaDoConhecimento &e : tabelaDoDespacho()) {
            if (e.codigo.codigo != CodigoDoFormulario || !e.layout)
                continue;
            QString mensagem;
            if (executaLayoutDoConhecimento(e, form, argumentosDe(e.codigo, PercentualDoFrete), mensagem)) {
                r.situacao = R::Impresso;
            } else {
                // No message box here, as the layout's own messages already went through the hook;
                // the text is only returned.
                r.situacao = R::Falhou;
                r.mensagem = mensagem;
            }
        }
    } catch (const data::RemoteError &e) {
        r.situacao = R::Falhou;
        r.mensagem = e.message();
        ui::showMessage(r.mensagem);
    } catch (const std::exception &e) {
        // Exceptions do not pass through the print message hook, so their text is shown here as
        // well as returned.
        r.situacao = R::Falhou;
        r.mensagem = QString::fromUtf8(e.what());
        ui::showMessage(r.mensagem);
    }
    return r;
}

void registraImpressaoDeConhecimento()
{
    // The registry receives a factory and not an instance; each call makes a new form without a
    // parent, owned by whoever asked for it.
    ui::registerScreen(QStringLiteral("TForm_Cnh"), [] { return new TForm_Cnh(nullptr); });
}

} // namespace cv::billoflading::printouts
