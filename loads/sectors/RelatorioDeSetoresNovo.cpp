/*
 * Builds a three-tab criteria screen and turns the tab in front into one printed sector report.
 * The constructor creates the fields, binds the data set to its broker and reads the server's
 * date. Imprimir copies the current tab's fields into an EscolhaDeSetoresNovo, gets the statement
 * from consultaDeSetoresNovo, opens it, gathers the rows and hands them to imprimeSetoresNovo. The
 * tabs must stand in the order of AbaDeSetores, because the tab index is cast to that enum. A
 * refusal, a failed open, an empty result or a set-up not accepted ends the run before any page is
 * composed.
 */
#include "loads/sectors/RelatorioDeSetoresNovo.h"

#include "loads/sectors/RelatorioDeSetores.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/TextJob.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/text/DateFormat.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "shell/Conexao.h"
#include "shell/Config.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QTabWidget>

namespace cv::loads::sectors {

namespace {

// The parent widget owns the box. Callers get it as a QLineEdit, since they need no more than its
// text and signals.
QLineEdit *caixaMaiuscula(QWidget *pai, const char *nome)
{
    auto *e = new ui::MaskEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->setUpperCase(true);
    return e;
}

QComboBox *lista(QWidget *pai, const char *nome, const QStringList &itens)
{
    auto *c = new QComboBox(pai);
    c->setObjectName(QLatin1String(nome));
    c->addItems(itens);
    return c;
}

QCheckBox *marca(QWidget *pai, const char *nome, const QString &texto)
{
    auto *c = new QCheckBox(texto, pai);
    c->setObjectName(QLatin1String(nome));
    return c;
}

} // namespace

// The screen registry creates this screen without arguments, so `operacional` may be null here;
// brokerDaTela then has the name "Operacional" to go by.
TForm_RelatorioDeSetoresNovo::TForm_RelatorioDeSetoresNovo(remote::ConnectionBroker *operacional, QWidget *parent)
    : TelaDeRelatorio(QStringLiteral("Form_RelatorioDeSetoresNovo"), QString::fromUtf8("Relatório de Setores"), parent),
      m_operacional(shell::brokerDaTela(operacional, QStringLiteral("Operacional")))
{
    ClientDataSet_Setores = new data::ClientDataSet(this);
    ClientDataSet_Setores->setObjectName(QStringLiteral("ClientDataSet_Setores"));
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    criterios()->addRow(PageControl);

    auto *bairro = new QWidget(PageControl);
    auto *fb = new QFormLayout(bairro);
    Edit_Cidade = caixaMaiuscula(bairro, "Edit_Cidade");
    // The whole item goes into EscolhaDeSetoresNovo::uf, so each text must begin with the state's
    // two letters: "SP-SAO PAULO" stands for "SP". Filling an empty combo box selects its first
    // item, so a state is always chosen.
    ComboBox_Uf = lista(bairro, "ComboBox_Uf",
                        {QStringLiteral("AC-ACRE"), QStringLiteral("AL-ALAGOAS"), QStringLiteral("AM-AMAZONAS"), QStringLiteral("AP-AMAPA"),
                         QStringLiteral("BA-BAHIA"), QStringLiteral("CE-CEARA"), QStringLiteral("DF-DISTRITO FEDERAL"),
                         QStringLiteral("ES-ESPIRITO SANTO"), QStringLiteral("GO-GOIAS"), QStringLiteral("MA-MARANHAO"),
                         QStringLiteral("MG-MINAS GERAIS"), QStringLiteral("MS-MATO GROSSO DO SUL"), QStringLiteral("MT-MATO GROSSO"),
                         QStringLiteral("PA-PARA"), QStringLiteral("PB-PARAIBA"), QStringLiteral("PE-PERNAMBUCO"), QStringLiteral("PI-PIAUI"),
                         QStringLiteral("PR-PARANA"), QStringLiteral("RJ-RIO DE JANEIRO"), QStringLiteral("RN-RIO GRANDE DO NORTE"),
                         QStringLiteral("RO-RONDONIA"), QStringLiteral("RR-RORAIMA"), QStringLiteral("RS-RIO GRANDE DO SUL"),
                         QStringLiteral("SC-SANTA CATARINA"), QStringLiteral("SE-SERGIPE"), QStringLiteral("SP-SAO PAULO"),
                         QStringLiteral("TO-TOCANTINS")});
    CheckBox_EscolherBairro = marca(bairro, "CheckBox_EscolherBairro", QStringLiteral("Escolher o Bairro"));
    Edit_Bairro = caixaMaiuscula(bairro, "Edit_Bairro");
    CheckBox_IncrementalBairro = marca(bairro, "CheckBox_IncrementalBairro", QStringLiteral("Pesquisa Incremental"));
    // The chosen text itself becomes EscolhaDeSetoresNovo::ordem; rewording an item changes what
    // consultaDeSetoresNovo receives.
    ComboBox_OrdemBairro = lista(bairro, "ComboBox_OrdemBairro", {QStringLiteral("Cep"), QStringLiteral("Bairro"), QString::fromUtf8("Código do Setor")});
    fb->addRow(QStringLiteral("Cidade"), Edit_Cidade);
    fb->addRow(QStringLiteral("UF"), ComboBox_Uf);
    fb->addRow(CheckBox_EscolherBairro, Edit_Bairro);
    fb->addRow(QString(), CheckBox_IncrementalBairro);
    fb->addRow(QStringLiteral("Ordernar por"), ComboBox_OrdemBairro);
    PageControl->addTab(bairro, QStringLiteral("Bairro"));

    auto *geo = new QWidget(PageControl);
    auto *fg = new QFormLayout(geo);
    Edit_BairroGeo = caixaMaiuscula(geo, "Edit_BairroGeo");
    // Set before the signals are connected, so no handler runs for it; that is why the incremental
    // box is hidden by hand below.
    Edit_BairroGeo->setText(QStringLiteral("TODOS"));
    CheckBox_IncrementalGeo = marca(geo, "CheckBox_IncrementalGeo", QStringLiteral("Pesquisa Incremental"));
    ComboBox_OrdemGeo = lista(geo, "ComboBox_OrdemGeo", {QStringLiteral("Cep"), QStringLiteral("Bairro")});
    fg->addRow(QStringLiteral("Bairro"), Edit_BairroGeo);
    fg->addRow(QString(), CheckBox_IncrementalGeo);
    fg->addRow(QStringLiteral("Ordernar por"), ComboBox_OrdemGeo);
    PageControl->addTab(geo, QStringLiteral("GEOMapas"));
    CheckBox_IncrementalGeo->setVisible(false);
    connect(Edit_BairroGeo, &QLineEdit::textChanged, this, [this](const QString &t) {
        CheckBox_IncrementalGeo->setVisible(t.trimmed() != QLatin1String("TODOS") && !t.trimmed().isEmpty());
        CheckBox_IncrementalGeo->setToolTip(QStringLiteral("Se Campo BAIRRO não tiver valor será impresso TODOS os Bairros"));
    });
    connect(Edit_BairroGeo, &QLineEdit::editingFinished, this, [this] {
        if (Edit_BairroGeo->text().trimmed().isEmpty())
            Edit_BairroGeo->setText(QStringLiteral("TODOS"));
    });

    auto *cliente = new QWidget(PageControl);
    auto *fc = new QFormLayout(cliente);
    CheckBox_EscolherCliente = marca(cliente, "CheckBox_EscolherCliente", QStringLiteral("Escolher o Cliente"));
    Edit_Cliente = caixaMaiuscula(cliente, "Edit_Cliente");
    CheckBox_IncrementalCliente = marca(cliente, "CheckBox_IncrementalCliente", QStringLiteral("Pesquisa Incremental"));
    ComboBox_Especiais = lista(cliente, "ComboBox_Especiais", {QStringLiteral("SIM"), QStringLiteral("NAO")});
    ComboBox_OrdemCliente = lista(cliente, "ComboBox_OrdemCliente",
                                  {QString::fromUtf8("Código do Setor"), QStringLiteral("Nome do Setor"), QStringLiteral("Cnpj"),
                                   QString::fromUtf8("Razão Social Cliente"), QStringLiteral("Cidade do Cliente")});
    fc->addRow(CheckBox_EscolherCliente, Edit_Cliente);
    fc->addRow(QString(), CheckBox_IncrementalCliente);
    fc->addRow(QStringLiteral("Clientes especiais"), ComboBox_Especiais);
    fc->addRow(QStringLiteral("Ordernar por"), ComboBox_OrdemCliente);
    PageControl->addTab(cliente, QStringLiteral("Cliente"));

    ClientDataSet_Setores->setRemoteServer(m_operacional);
    ClientDataSet_Setores->setProviderName(QStringLiteral("DataSetProvider_Geral"));
    // The exception must not leave the constructor, or the screen would not open. After a failure
    // its text is shown and m_data stays empty.
    try {
        m_data = text::formatDateTime(QStringLiteral("dd/mm/yyyy"),
                                      m_operacional->appServer().call(QStringLiteral("DataHoraDoServidor")).toDateTime());
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
    }
}

void TForm_RelatorioDeSetoresNovo::Imprimir()
{
    EscolhaDeSetoresNovo e;
    // Index 0, 1 or 2 becomes Bairro, Geomapas or Cliente; moving an addTab call means moving the
    // enumerator too.
    e.aba = static_cast<AbaDeSetores>(PageControl->currentIndex());
    switch (e.aba) {
    case AbaDeSetores::Bairro:
        e.cidade = Edit_Cidade->text();
        e.uf = ComboBox_Uf->currentText();
        e.escolheNome = CheckBox_EscolherBairro->isChecked();
        e.nome = Edit_Bairro->text();
        e.incremental = CheckBox_IncrementalBairro->isChecked();
        e.ordem = ComboBox_OrdemBairro->currentText();
        break;
    // This tab has no city or state, so those two stay empty, and `especiais` keeps its default.
    case AbaDeSetores::Geomapas:
        e.nome = Edit_BairroGeo->text();
        e.escolheNome = e.nome.trimmed() != QLatin1String("TODOS");
        e.incremental = CheckBox_IncrementalGeo->isChecked();
        e.ordem = ComboBox_OrdemGeo->currentText();
        break;
    case AbaDeSetores::Cliente:
        e.escolheNome = CheckBox_EscolherCliente->isChecked();
        e.nome = Edit_Cliente->text();
        e.incremental = CheckBox_IncrementalCliente->isChecked();
        e.ordem = ComboBox_OrdemCliente->currentText();
        e.especiais = ComboBox_Especiais->currentText();
        break;
    }
    const ConsultaDeSetoresNovo q = consultaDeSetoresNovo(e);
    // Tested before the open, so a refused choice costs no call to the server.
    if (!q.recusa.isEmpty()) {
        ui::showMessage(q.recusa);
        return;
    }
    if (!abre(ClientDataSet_Setores, q.consulta.sql, q.consulta.params, QString()))
        return;
    data::ClientDataSet *ds = ClientDataSet_Setores;
    if (ds->isEmpty()) {
        semResultado(q.semRegistros);
        return;
    }
    QList<LinhaDeSetoresNovo> linhas;
    // A column absent from the result gives an empty text instead of a null pointer, so one row
    // type serves the three tabs.
    auto v = [ds](const char *n) {
        const auto *f = ds->findField(QLatin1String(n));
        return f ? f->asString() : QString();
    };
    // The values fill LinhaDeSetoresNovo by position and are all strings, so a swapped pair would
    // compile and print in the wrong column.
    for (ds->first(); !ds->eof(); ds->next())
        linhas.append({v("CodigoDoSetor"), v("Bairro"), v("CepInicial"), v("CepFinal"), v("Cnpj"), v("RazaoSocial"), v("Cidade"), v("Uf")});
    print::TextJob job(print::previewedReport(print::Pitch::S17cpp, 66, 132, QString::fromUtf8("Relatório de Setores")));
    job.open();
    // The job must be open before its set-up is asked for. When that returns false the job is
    // abandoned rather than closed, and nothing is composed.
    if (!job.setup()) {
        job.abandon();
        return;
    }
    // The same `e.aba` that shaped the statement picks the layout, so rows and columns agree.
    imprimeSetoresNovo(job, e.aba, shell::Config().RazaoSocial, q, m_data, linhas);
    job.close();
}

} // namespace cv::loads::sectors
