/*
 * Loads one invoice with all that its printout needs and passes it to the layout registered for a
 * form code. ImprimeFatura drives this: the shared TForm_Fat collects the rows into DadosDaFatura,
 * then the table of layouts is searched and the match produces the result. Layouts can be replaced
 * or removed at run time through RegistraLayoutDaFatura. The e-mail sending gets its PDF through
 * the same path, by a function stored at program start.
 */
#include "billing/ImprimeFatura.h"

#include "billing/Consultas.h"
#include "billing/printouts/ConsultasDaImpressao.h"
#include "billing/printouts/FormulariosDaFatura.h"
#include "billing/layouts/LayoutsDeTexto.h"
#include "cte/EnvioDeFaturaPorEmail.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Provider.h"
#include "platform/os/InstallFolder.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/print/PageModel.h"
#include "platform/print/PageRender.h"
#include "platform/ui/MessageSink.h"
#include "shell/Conexao.h"
#include "shell/Processa.h"

#include <QPointer>
#include <vector>

namespace cv::billing {

namespace sql = consultas;
namespace sqlImp = consultas::impressao;

namespace {

remote::ConnectionBroker *g_broker = nullptr;
// A QPointer turns null when the form is destroyed by whatever means, so Form_Fat then creates a
// new one instead of using a dead pointer.
QPointer<TForm_Fat> g_form;

data::ClientDataSet *conjunto(QObject *dono, remote::ConnectionBroker *broker, const char *nome, const char *provider)
{
    auto *ds = new data::ClientDataSet(dono);
    ds->setObjectName(QLatin1String(nome));
    ds->setRemoteServer(broker);
    ds->setProviderName(QLatin1String(provider));
    return ds;
}

// Copies the plain values, so the record outlives the dataset's next close. Nested datasets are
// left out; abre reads them separately through aninhado and linhas.
RegistroDaFatura registro(const data::ClientDataSet &ds)
{
    RegistroDaFatura r;
    for (int i = 0; i < ds.fieldCount(); ++i) {
        data::Field *f = ds.field(i);
        if (!f->nestedDataSet())
            r.define(f->fieldName(), f->value());
    }
    return r;
}

// Accepts the null that aninhado gives for an absent field and returns an empty list. A closed
// dataset is opened, and the cursor is left at the end.
QList<RegistroDaFatura> linhas(data::ClientDataSet *ds)
{
    QList<RegistroDaFatura> r;
    if (!ds)
        return r;
    if (!ds->active())
        ds->open();
    for (ds->first(); !ds->eof(); ds->next())
        r << registro(*ds);
    return r;
}

data::ClientDataSet *aninhado(data::ClientDataSet *ds, const char *campo)
{
    data::Field *f = ds->findField(QLatin1String(campo));
    return f ? f->nestedDataSet() : nullptr;
}

struct Layout {
    QString codigo;
    LayoutDaFatura imprime;
};

std::vector<Layout> &tabela()
{
    static std::vector<Layout> t;
    static bool registrados = false;
    if (!registrados) {
        // Set before the two calls, because a layout registered through RegistraLayoutDaFatura
        // comes back into tabela(); with the flag still false that would recurse without end.
        registrados = true;
        RegistraLayoutsDePagina();
        RegistraLayoutsDeTexto();
    }
    return t;
}

} // namespace

TForm_Fat::TForm_Fat(remote::ConnectionBroker *faturamento, QWidget *parent) : QWidget(parent), m_faturamento(faturamento)
{
    setObjectName(QStringLiteral("Form_Fat"));
    setWindowTitle(QStringLiteral("Imprimir Faturas"));
    const char *geral = "DataSetProvider_Geral";
    ClientDataSet_Fatura = conjunto(this, faturamento, "ClientDataSet_Fatura", sql::ProviderCRImp);
    ClientDataSet_Ctrc = conjunto(this, faturamento, "ClientDataSet_Ctrc", geral);
    ClientDataSet_Geral = conjunto(this, faturamento, "ClientDataSet_Geral", geral);
}

// Clears m_dados first, so an invoice that is not found leaves nothing of the previous one behind.
// The later queries take their keys from the row found, not from the arguments, so the main
// dataset must be read first.
bool TForm_Fat::abre(const QString &Empresa, const QString &SerieDaFatura, const QString &Fatura)
{
    m_dados = DadosDaFatura{};
    ClientDataSet_Fatura->close();
    ClientDataSet_Fatura->setParam(QStringLiteral("Empresa"), Empresa);
    ClientDataSet_Fatura->setParam(QStringLiteral("SerieDaFatura"), SerieDaFatura);
    ClientDataSet_Fatura->setParam(QStringLiteral("Fatura"), Fatura);
    ClientDataSet_Fatura->open();
    if (ClientDataSet_Fatura->isEmpty())
        return false;
    m_dados.fatura = registro(*ClientDataSet_Fatura);
    m_dados.duplicatas = linhas(aninhado(ClientDataSet_Fatura, "SQLDataSet_CRImpDup"));
    // the bill's values come with its link row: no query per bill
    m_dados.controle = linhas(aninhado(ClientDataSet_Fatura, "SQLDataSet_CRImpCtrc"));
    m_dados.historico = linhas(aninhado(ClientDataSet_Fatura, "SQLDataSet_CRImpHist"));

    ClientDataSet_Ctrc->close();
    ClientDataSet_Ctrc->setCommandText(QString::fromUtf8(sqlImp::ListaDeConhecimentos));
    ClientDataSet_Ctrc->setParam(QStringLiteral("P0"), m_dados.fatura.texto(QStringLiteral("Empresa")));
    // P1 is the invoice and P2 the series, the reverse of this method's argument order.
    ClientDataSet_Ctrc->setParam(QStringLiteral("P1"), m_dados.fatura.texto(QStringLiteral("Fatura")));
    ClientDataSet_Ctrc->setParam(QStringLiteral("P2"), m_dados.fatura.texto(QStringLiteral("SerieDaFatura")));
    m_dados.ctrc = linhas(ClientDataSet_Ctrc);

    // One dataset serves all the small lookups that follow, so each result is copied out before
    // the next close.
    data::ClientDataSet &g = *ClientDataSet_Geral;
    g.close();
    g.setCommandText(QString::fromUtf8(sqlImp::TelefoneDoCliente));
    g.setParam(QStringLiteral("Cnpj"), m_dados.fatura.texto(QStringLiteral("Cnpj")));
    g.setParam(QStringLiteral("TipoDeContato"), QStringLiteral("TELEFONE COMERCIAL"));
    g.open();
    if (!g.isEmpty())
        m_dados.telefoneComercial = g.field(0)->asString();

    const QString portador = m_dados.duplicata().texto(QStringLiteral("Portador")).trimmed();
    // Needs at least one duplicata, and bearer "001" gets no account instructions. The statement
    // must return five columns, as fields 0 to 4 are read.
    if (!m_dados.duplicatas.isEmpty() && portador != QLatin1String("001")) {
        g.close();
        g.setCommandText(QString::fromUtf8(sqlImp::InstrucoesDaConta));
        g.setParam(QStringLiteral("CodigoDaConta"), m_dados.duplicata().texto(QStringLiteral("Portador")));
        g.open();
        if (!g.isEmpty())
            for (int i = 0; i < 5; ++i)
                m_dados.instrucoesDaConta << g.field(i)->asString();
    }
    const auto umTexto = [&g](const char *consulta, std::initializer_list<std::pair<const char *, QString>> params) {
        g.close();
        g.setCommandText(QString::fromUtf8(consulta));
        for (const auto &[nome, valor] : params)
            g.setParam(QLatin1String(nome), valor);
        g.open();
        return g.isEmpty() ? QString() : g.field(0)->asString();
    };
    // The date comes from the server, so the workstation's clock does not matter.
    m_dados.hoje = m_faturamento->appServer().call(QStringLiteral("DataDeHoje"), {}).toDate();
    const QString banco = m_dados.duplicata().texto(QStringLiteral("BancoDoPortador"));
    if (!banco.isEmpty()) {
        m_dados.nomeDoBanco = umTexto(sqlImp::NomeDoBanco, {{"Codigo", banco}});
        const QString instrucao = m_dados.duplicata().texto(QStringLiteral("InstrucaoCodificada"));
        // An instruction code is looked up together with its bank, so it is skipped when the bank
        // is empty. Trimming serves the test only; the code is sent as stored.
        if (!instrucao.trimmed().isEmpty())
            m_dados.descricaoDaInstrucao = umTexto(sqlImp::DescricaoDaInstrucao, {{"Banco", banco}, {"Codigo", instrucao}});
    }
    return true;
}

// Created on first use and kept. It holds the broker it was created with, so DefineBrokerDaFatura
// affects it only if called before, or after LiberaForm_Fat.
TForm_Fat &Form_Fat()
{
    if (!g_form)
        g_form = new TForm_Fat(shell::brokerDaTela(g_broker, QStringLiteral("Faturamento")));
    return *g_form;
}

void DefineBrokerDaFatura(remote::ConnectionBroker *faturamento) { g_broker = faturamento; }

void LiberaForm_Fat()
{
    delete g_form.data();
    LiberaFormulariosDaFatura();
}

// Replaces the layout of a known code, removes it when the new one is empty, and returns the
// previous one, so a caller can put it back later. For an unknown code it returns an empty layout,
// and adds an entry only if one was given.
LayoutDaFatura RegistraLayoutDaFatura(const QString &codigo, LayoutDaFatura layout)
{
    std::vector<Layout> &t = tabela();
    for (auto it = t.begin(); it != t.end(); ++it)
        if (it->codigo == codigo) {
            LayoutDaFatura anterior = std::move(it->imprime);
            if (layout)
                it->imprime = std::move(layout);
            else
                t.erase(it);
            return anterior;
        }
    if (layout)
        t.push_back(Layout{codigo, std::move(layout)});
    return {};
}

ResultadoDaFatura SaidaDaFatura(const print::PageDocument &doc, bool Visualizar)
{
    ResultadoDaFatura r;
    // A preview counts as shown as soon as previewPages returns; only printing can give Falhou
    // here.
    if (Visualizar) {
        print::previewPages(doc);
        r.situacao = ResultadoDaFatura::Situacao::Visualizada;
    } else if (print::printPages(doc)) {
        r.situacao = ResultadoDaFatura::Situacao::Impressa;
    } else {
        r.situacao = ResultadoDaFatura::Situacao::Falhou;
        r.mensagem = QStringLiteral("Fatura não Impressa");
    }
    return r;
}

ResultadoDaFatura ImprimeFatura(const QString &Empresa, const QString &SerieDaFatura, const QString &Fatura,
                                const QString &CodigoDoFormulario, bool Visualizar, bool ExportarPdf, bool PastaPorFatura)
{
    TForm_Fat &form = Form_Fat();
    shell::MostraProcessa(QStringLiteral("Aguarde! Pesquisando a Faturas na Base de Dados..."));
    bool achou = false;
    try {
        achou = form.abre(Empresa, SerieDaFatura, Fatura);
    } catch (...) {
        // The wait window has to close on this path too, before the exception goes on to the
        // caller.
        shell::FechaProcessa();
        throw;
    }
    shell::FechaProcessa();
    ResultadoDaFatura r;
    if (!achou) {
        ui::showMessage(QStringLiteral("Dados desta Fatura não foram Encontrado"));
        r.situacao = ResultadoDaFatura::Situacao::NaoEncontrada;
        return r;
    }
    // exact comparison: case and blanks count
    for (const Layout &l : tabela())
        if (l.codigo == CodigoDoFormulario)
            return l.imprime(form.dados(), PedidoDaFatura{Visualizar, ExportarPdf, PastaPorFatura});
    // Reached when no code matched. Unlike an invoice not found, this shows no message; the caller
    // sees it in the result alone.
    r.situacao = ResultadoDaFatura::Situacao::SemLayout;
    return r;
}

namespace {
// The invoice e-mail sends (billing's screen and the CT-e XML manager, a room below) attach the
// invoice as this print exports it. Filled here, beside the print, so every program and test that
// links the print has it without a call at start.
const bool pdfDaFaturaRegistrado = [] {
    cte::pdfDaFaturaRegistrado() = [](const cte::FaturaParaEnvio &f, QString *erro) -> QStringList {
        os::installSubFolder(QString::fromUtf8("CópiaDeFatura"));
        try {
            // Loads the invoice into the same shared form as a print, replacing the one held
            // there. The layout is fixed at "0000", with export switched on.
            const ResultadoDaFatura r = ImprimeFatura(f.empresa, f.serieDaFatura, f.fatura, QStringLiteral("0000"), true, true, false);
            // Only an export that names files counts as success; other outcomes return an empty
            // list. The caller may pass null for erro, hence the tests.
            if (r.situacao == ResultadoDaFatura::Situacao::Exportada && !r.arquivos.isEmpty())
                return r.arquivos;
            if (erro)
                *erro = r.mensagem;
        } catch (const data::RemoteError &e) {
            if (erro)
                *erro = e.message();
        }
        return {};
    };
    return true;
}();
} // namespace

} // namespace cv::billing
