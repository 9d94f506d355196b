/*
 * Prints a pickup order by looking up its layout code in a table and running the matching
 * function. ImprimeOrdemDeColeta loads the order into the form's ClientDataSet_ColetaImp, puts the
 * print time over it when one is given, then queues and runs the layouts against that form.
 * Failures come back in a ResultadoDaImpressao, with text taken from the print message hook or the
 * exception. ImprimeOrdemDeColetaDizendoAFalha wraps the same call and speaks only if nothing was
 * shown yet. The hook and the message sink are global, so they are swapped just for the duration
 * of a run.
 */
#include "pickups/ImprimeOrdemDeColeta.h"

#include "pickups/Col.h"
#include "pickups/LayoutsDeColeta.h"
#include "pickups/MinutaDeColeta.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataPacket.h"
#include "platform/data/Provider.h"
#include "platform/print/DataSetLayoutSource.h"
#include "platform/print/TextLayout.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "shell/Config.h"

#include <QList>
#include <utility>

namespace cv::pickups {

namespace {

// One row of the dispatch table. An empty layout keeps its code listed, but the dispatcher skips
// it.
struct EntradaDeLayout {
    QString codigo;
    LayoutDeColeta layout;
    bool sempreVisualiza = false;   // the page reports preview whatever the caller asked
};

// Row order is visible outside: codigosDeLayoutDeColeta lists codes in it, so 1000 comes before
// 0012. The functions of 0011 and 0012 count an empty result as failure, and 0010 ignores the
// preview flag.
QList<EntradaDeLayout> &tabelaDeLayouts()
{
    // the text layouts and page reports register here as they are built
    static QList<EntradaDeLayout> tabela{
        {QStringLiteral("0001"), layoutDeTextoParaImpressao(QStringLiteral("0001"))},
        {QStringLiteral("0002"), layoutDeTextoParaImpressao(QStringLiteral("0002"))},
        {QStringLiteral("0003"), layoutDeTextoParaImpressao(QStringLiteral("0003"))},
        {QStringLiteral("0004"), layoutDeTextoParaImpressao(QStringLiteral("0004"))},
        {QStringLiteral("0005"), layoutDeTextoParaImpressao(QStringLiteral("0005"))},
        {QStringLiteral("0007"), layoutDeTextoParaImpressao(QStringLiteral("0007"))},
        {QStringLiteral("0008"), layoutDeTextoParaImpressao(QStringLiteral("0008"))},
        {QStringLiteral("0009"), layoutDeTextoParaImpressao(QStringLiteral("0009"))},
        {QStringLiteral("0010"), [](TForm_Col &f, bool) { return ColetaKw3Dan(f); }, true},
        {QStringLiteral("0011"), [](TForm_Col &f, bool v) { return !ColetaJLM(f, v).isEmpty(); }, true},
        {QStringLiteral("1000"), layoutDeTextoParaImpressao(QStringLiteral("1000"))},
        {QStringLiteral("0012"), [](TForm_Col &f, bool v) { return !ColetaQirmo(f, v).isEmpty(); }, true},
    };
    return tabela;
}

// Runs one layout; false with the message of the failure.
bool executaLayoutDeColeta(const EntradaDeLayout &e, TForm_Col &form, bool visualizar, QString &mensagem)
{
    QString dito;
    // Setting a hook returns the one before it, so clearing it first is how the current hook is
    // obtained for the wrapper to forward to.
    const print::MessageHook anterior = print::setPrintMessageHook(nullptr);
    print::setPrintMessageHook([&](const QString &m) {
        dito = m;
        if (anterior)
            anterior(m);
    });
    bool ok = false;
    try {
        ok = e.layout(form, e.sempreVisualiza || visualizar);
    } catch (const std::exception &ex) {
        // Restored before anything else, because the wrapper refers to dito and anterior, which
        // die with this call.
        print::setPrintMessageHook(anterior);
        mensagem = QString::fromUtf8(ex.what());
        ui::showMessage(mensagem);
        return false;
    }
    print::setPrintMessageHook(anterior);
    // The last print message explains the failure better than the general text. It is only
    // returned here, whereas the exception path above also shows it.
    if (!ok)
        mensagem = dito.isEmpty() ? QStringLiteral("A impressão da coleta falhou.") : dito;
    return ok;
}

// Counts what the dispatcher already told the user, so a failure is said exactly once.
class MensagensDaImpressaoDeColeta : public ui::MessageSink {
public:
    // Installs itself on construction and puts the earlier sink back on destruction, so instances
    // must be nested strictly, as a local in a block is.
    MensagensDaImpressaoDeColeta() : m_anterior(ui::messageSink()) { ui::setMessageSink(this); }
    ~MensagensDaImpressaoDeColeta() override { ui::setMessageSink(&m_anterior); }
    ui::MessageResult show(const ui::Message &m) override
    {
        ++ditas;
        return m_anterior.show(m);
    }
    int ditas = 0;

private:
    ui::MessageSink &m_anterior;
};

} // namespace

ResultadoDaImpressao ImprimeOrdemDeColetaDizendoAFalha(const QString &FilialLancamento, const QString &Controle,
                                                      const QString &CodigoDoLayout, bool Visualizar,
                                                      std::optional<QDateTime> horaDaImpressao)
{
    ResultadoDaImpressao r;
    int ditas = 0;
    {
        // The inner block ends before the test below, so the counter is gone and the closing
        // message goes to the earlier sink. A layout that threw was already shown and leaves ditas
        // at 1 or more; one that merely returned false may leave it at 0, and then the message is
        // said here.
        MensagensDaImpressaoDeColeta mensagens;
        r = ImprimeOrdemDeColeta(FilialLancamento, Controle, CodigoDoLayout, Visualizar, horaDaImpressao);
        ditas = mensagens.ditas;
    }
    if (r.situacao == ResultadoDaImpressao::Falhou && ditas == 0)
        ui::showMessage(r.mensagem);
    return r;
}

const QStringList &codigosDeLayoutDeColeta()
{
    // Built once and then fixed; this stays right because defineLayoutDeColeta swaps functions and
    // never adds or renames a code.
    static const QStringList codigos = [] {
        QStringList c;
        for (const EntradaDeLayout &e : tabelaDeLayouts())
            c << e.codigo;
        return c;
    }();
    return codigos;
}

// Returns the function it replaced, so the caller can put it back later. An unknown code changes
// nothing and returns an empty function. The row's sempreVisualiza is kept, so a replacement for
// 0010 still gets true.
LayoutDeColeta defineLayoutDeColeta(const QString &codigo, LayoutDeColeta layout)
{
    for (EntradaDeLayout &e : tabelaDeLayouts())
        if (e.codigo == codigo)
            return std::exchange(e.layout, std::move(layout));
    return {};
}

namespace instalacao {
bool imprimeTambemLayout0001(const shell::TConfig &c, const QString &filialLancamento)
{
    return c.NomeFantasia == QLatin1String("FENDRAL") && filialLancamento == QLatin1String("03");
}
} // namespace instalacao

bool CarregaColetaParaImpressao(const QString &FilialLancamento, const QString &Controle)
{
    data::ClientDataSet &ds = *Form_Col().ClientDataSet_ColetaImp;
    // Closed first so that open runs the query again with the new parameters. The dataset stays
    // open on the order for the layouts to read; errors are left to the caller.
    ds.close();
    ds.paramByName(QStringLiteral("FilialLancamento")).value = FilialLancamento;
    ds.paramByName(QStringLiteral("Controle")).value = Controle;
    ds.open();
    return !ds.isEmpty();
}

ResultadoDaImpressao ImprimeOrdemDeColeta(const QString &FilialLancamento, const QString &Controle, const QString &CodigoDoLayout,
                                          bool Visualizar, std::optional<QDateTime> horaDaImpressao)
{
    ResultadoDaImpressao r;
    try {
        TForm_Col &form = Form_Col();
        data::ClientDataSet &ds = *form.ClientDataSet_ColetaImp;
        if (!CarregaColetaParaImpressao(FilialLancamento, Controle)) {
            ui::messageBox(QString::fromUtf8("Coleta não Encontrada"), {}, ui::MessageButtons::Ok, ui::MessageIcon::Information);
            r.situacao = ResultadoDaImpressao::NaoEncontrada;
            return r;
        }
        if (horaDaImpressao) {
            // into the packet as if read: the holder only reads, and its joined columns carry
            // their tables' required marks even when the join found nothing
            data::DataPacket pacote = ds.data();
            // The index is negative when the packet lacks the column, and then the print time is
            // left out without an error.
            const int i = pacote.indexOf(QStringLiteral("DataHoraImpressao"));
            if (i >= 0 && !pacote.rows.isEmpty()) {
                pacote.rows[0][i] = *horaDaImpressao;
                ds.setData(std::move(pacote));
            }
        }
        // Holds pointers into the static table, so no row may be added or removed while the
        // layouts run. Where the installation rule applies, asking for 0005 queues 0005 and then
        // 0001.
        QList<const EntradaDeLayout *> aExecutar;
        for (const EntradaDeLayout &e : tabelaDeLayouts())
            if (e.codigo == CodigoDoLayout && e.layout)
                aExecutar << &e;
        if (instalacao::imprimeTambemLayout0001(shell::Config(), ds.fieldByName(QStringLiteral("FilialLancamento"))->asString()))
            for (const EntradaDeLayout &e : tabelaDeLayouts())
                if (e.codigo == QLatin1String("0001") && e.layout)
                    aExecutar << &e;
        // A failure does not stop the remaining layouts, but the first one decides the result and
        // its message: failure then success stays Falhou, success then failure turns Impressa into
        // Falhou. With an empty queue the situation is left as it started.
        for (const EntradaDeLayout *e : aExecutar) {
            QString mensagem;
            if (!executaLayoutDeColeta(*e, form, Visualizar, mensagem) && r.situacao != ResultadoDaImpressao::Falhou) {
                r.situacao = ResultadoDaImpressao::Falhou;
                r.mensagem = mensagem;
            } else if (r.situacao == ResultadoDaImpressao::SemLayout) {
                r.situacao = ResultadoDaImpressao::Impressa;
            }
        }
    } catch (const data::RemoteError &e) {
        // Reached when loading or preparing the order fails. The message is shown here, so the
        // wrapper counts it and does not repeat it.
        r.situacao = ResultadoDaImpressao::Falhou;
        r.mensagem = e.message();
        ui::showMessage(r.mensagem);
    } catch (const std::exception &e) {
        r.situacao = ResultadoDaImpressao::Falhou;
        r.mensagem = QString::fromUtf8(e.what());
        ui::showMessage(r.mensagem);
    }
    return r;
}

bool imprimeLayoutDeTexto(const print::layout::TextLayout &layout, TForm_Col &form, bool visualizar)
{
    // Needs the order already loaded in ClientDataSet_ColetaImp. The source lives only for this
    // call and must be prepared before printLayout reads it.
    print::layout::DataSetLayoutSource fonte(form.ClientDataSet_ColetaImp);
    preparaFonteDaColeta(fonte, form);
    return print::layout::printLayout(layout, fonte, visualizar);
}

void registraImpressaoDeColeta()
{
    // Registers a factory under the screen's name; the form itself is created, without a parent,
    // when the lambda runs.
    ui::registerScreen(QStringLiteral("TForm_Col"), [] { return new TForm_Col(nullptr); });
}

} // namespace cv::pickups
