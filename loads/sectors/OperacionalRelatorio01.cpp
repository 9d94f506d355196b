/*
 * Lets the operator pick one of three criteria, shows the fields of that one alone, and prints the
 * sectors that match. Imprimir gathers the fields into a plain choice, has consultaDeSetores turn
 * it into SQL, copies the rows out of the dataset and hands them to imprimeSetores. The city
 * criterion needs a step before that: Button_OKClick looks the city up, keeps its code in m_cidade
 * and then calls Imprimir itself.
 */
#include "loads/sectors/OperacionalRelatorio01.h"

#include "loads/sectors/Consultas.h"
#include "loads/sectors/RelatorioDeSetores.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/TextJob.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/text/DateFormat.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"
#include "shell/Conexao.h"
#include "shell/ConsultaComum.h"
#include "shell/PainelDePesquisa.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace cv::loads::sectors {

TForm_OperacionalRelatorio01::TForm_OperacionalRelatorio01(remote::ConnectionBroker *operacional, QWidget *parent)
    : TelaDeRelatorio(QStringLiteral("Form_OperacionalRelatorio01"), QString::fromUtf8("Relatório de Setores"), parent),
      m_painel(new shell::PainelDePesquisa(this)), m_operacional(shell::brokerDaTela(operacional, QStringLiteral("Operacional")))
{
    ClientDataSet_Setores = new data::ClientDataSet(this);
    ClientDataSet_Setores->setObjectName(QStringLiteral("ClientDataSet_Setores"));
    ClientDataSet_Setores->setRemoteServer(m_operacional);
    ClientDataSet_Setores->setProviderName(QStringLiteral("DataSetProvider_Geral"));

    ComboBox_ImprimirPor = new QComboBox(this);
    ComboBox_ImprimirPor->setObjectName(QStringLiteral("ComboBox_ImprimirPor"));
    // The order of these items is a contract: mostraPainel uses the index to pick a panel, and
    // Imprimir casts it to ImprimirPor. An item added or moved here must be matched in both.
    ComboBox_ImprimirPor->addItems({QStringLiteral("FILIAL"), QStringLiteral("CIDADE"), QStringLiteral("TIPO DE SETOR")});
    criterios()->addRow(QStringLiteral("Imprimir Por:"), ComboBox_ImprimirPor);

    Panel_Filial = new QWidget(this);
    auto *f = new QHBoxLayout(Panel_Filial);
    f->setContentsMargins(0, 0, 0, 0);
    ComboBox_Filial = m_painel->criaFiliais("ComboBox_Filial");
    // The combo box comes from m_painel, so it is moved into Panel_Filial; hiding the panel then
    // hides it too.
    ComboBox_Filial->setParent(Panel_Filial);
    f->addWidget(ComboBox_Filial);
    m_painel->regraDasFiliais(QStringLiteral("TODAS"), false, false);
    auto *filiais = new data::ClientDataSet(this);
    filiais->setRemoteServer(m_operacional);
    filiais->setProviderName(QStringLiteral("DataSetProvider_Geral"));
    // A failure to load the branches is reported but does not stop the construction, so the window
    // still opens with its other criteria.
    try {
        m_painel->carregaFiliais(filiais, QStringLiteral("Select Filial, Sigla From FILIAL where Filial <> 'FR' Order By Filial"));
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
    }
    criterios()->addRow(QStringLiteral("Filial"), Panel_Filial);

    Panel_Cidade = new QWidget(this);
    auto *c = new QHBoxLayout(Panel_Cidade);
    c->setContentsMargins(0, 0, 0, 0);
    Edit_Uf = new QLineEdit(Panel_Cidade);
    Edit_Uf->setObjectName(QStringLiteral("Edit_Uf"));
    Edit_Uf->setMaxLength(2);
    Edit_Uf->setMaximumWidth(50);
    Edit_Cidade = new QLineEdit(Panel_Cidade);
    Edit_Cidade->setObjectName(QStringLiteral("Edit_Cidade"));
    Button_OK = new QPushButton(QStringLiteral("OK"), Panel_Cidade);
    Button_OK->setObjectName(QStringLiteral("Button_OK"));
    c->addWidget(Edit_Uf);
    c->addWidget(Edit_Cidade, 1);
    c->addWidget(Button_OK);
    criterios()->addRow(QStringLiteral("Uf / Cidade"), Panel_Cidade);

    Panel_TipoDeSetor = new QWidget(this);
    auto *t = new QHBoxLayout(Panel_TipoDeSetor);
    t->setContentsMargins(0, 0, 0, 0);
    ComboBox_TipoDeSetor = new QComboBox(Panel_TipoDeSetor);
    ComboBox_TipoDeSetor->setObjectName(QStringLiteral("ComboBox_TipoDeSetor"));
    ComboBox_TipoDeSetor->addItems({QStringLiteral("GEO"), QStringLiteral("CLI"), QStringLiteral("BAI")});
    Edit_UfDoTipo = new QLineEdit(Panel_TipoDeSetor);
    Edit_UfDoTipo->setObjectName(QStringLiteral("Edit_UfDoTipo"));
    Edit_UfDoTipo->setMaxLength(2);
    Edit_UfDoTipo->setMaximumWidth(50);
    t->addWidget(ComboBox_TipoDeSetor);
    t->addWidget(Edit_UfDoTipo);
    t->addStretch();
    criterios()->addRow(QStringLiteral("Tipo de Setor"), Panel_TipoDeSetor);

    connect(ComboBox_ImprimirPor, &QComboBox::currentIndexChanged, this, [this] { mostraPainel(); });
    // The state box belongs to "BAI" alone. It is cleared as well as hidden because Imprimir
    // passes its text on whatever the kind: an "SP" left behind would go on filtering a "GEO"
    // report unseen.
    connect(ComboBox_TipoDeSetor, &QComboBox::currentTextChanged, this, [this](const QString &tipo) {
        Edit_UfDoTipo->setVisible(tipo == QLatin1String("BAI"));
        if (tipo != QLatin1String("BAI"))
            Edit_UfDoTipo->clear();
    });
    connect(Button_OK, &QPushButton::clicked, this, &TForm_OperacionalRelatorio01::Button_OKClick);
    // The first items were selected before the signals were connected, so the starting state has
    // to be set by hand here and in the next call.
    Edit_UfDoTipo->setVisible(false);
    mostraPainel();
}

// Shows the panel whose position equals the chosen index and hides the others; index 1 leaves the
// city panel. The form layout keeps the row label as a separate widget, so it is switched along
// with its panel.
void TForm_OperacionalRelatorio01::mostraPainel()
{
    const int i = ComboBox_ImprimirPor->currentIndex();
    const QList<QWidget *> paineis{Panel_Filial, Panel_Cidade, Panel_TipoDeSetor};
    for (int k = 0; k < paineis.size(); ++k) {
        paineis[k]->setVisible(k == i);
        if (QWidget *rotulo = criterios()->labelForField(paineis[k]))
            rotulo->setVisible(k == i);
    }
}

// Needs both state and city, and compares them in upper case. Imprimir works from the code found
// here and not from the two boxes, so a newly typed city takes effect through this button.
void TForm_OperacionalRelatorio01::Button_OKClick()
{
    const QString uf = Edit_Uf->text().trimmed().toUpper(), cidade = Edit_Cidade->text().trimmed().toUpper();
    if (uf.isEmpty() || cidade.isEmpty())
        return;
    const data::DataPacket p = registers::consulta(m_operacional, QLatin1String(consulta::CidadeDeSaoPaulo),
                                                   {{QStringLiteral("P0"), uf}, {QStringLiteral("P1"), cidade}});
    if (p.rows.isEmpty()) {
        ui::showMessage(QString::fromUtf8("Cidade não encontrada"));
        Edit_Cidade->setFocus();
        return;
    }
    // The code is read by position, so the query must keep it as its first column.
    m_cidade = p.rows.first().value(0).toString().trimmed();
    Imprimir();
}

void TForm_OperacionalRelatorio01::Imprimir()
{
    EscolhaDoRelatorioDeSetores e;
    // A combo box without selection gives index -1, which is raised to 0, the first criterion.
    e.por = static_cast<ImprimirPor>(qMax(0, ComboBox_ImprimirPor->currentIndex()));
    // When the panel reports no chosen branch, an empty text asks for all of them. Otherwise the
    // whole combo text is passed: the query takes its first two characters and the title shows it
    // in full.
    e.filial = m_painel->filialEscolhida().isEmpty() ? QString() : ComboBox_Filial->currentText();
    e.cidade = m_cidade;
    e.tipo = ComboBox_TipoDeSetor->currentText();
    e.uf = Edit_UfDoTipo->text().trimmed().toUpper();
    // Printing by city before a code was found ends silently, without a query.
    if (e.por == ImprimirPor::Cidade && m_cidade.isEmpty())
        return;
    const ConsultaDeSetores q = consultaDeSetores(e);
    if (!abre(ClientDataSet_Setores, q.consulta.sql, q.consulta.params, QString()))
        return;
    data::ClientDataSet *ds = ClientDataSet_Setores;
    if (ds->isEmpty()) {
        semResultado(q.semRegistros);
        return;
    }
    QList<SetorDoRelatorio> setores;
    auto v = [ds](const char *n) { return ds->fieldByName(QLatin1String(n))->asString(); };
    // The values fill SetorDoRelatorio by position, so their order must follow its fields.
    for (ds->first(); !ds->eof(); ds->next())
        setores.append({v("TipoDeSetor"), v("CodigoDaCidade"), v("CodigoDoSetor"), v("Bairro"), v("FilialDestino"), v("Uf"), v("Cidade")});
    QString dataHora;
    // The page heading carries the server's clock, not that of the workstation. It is fetched
    // before the job is opened, so a failure here leaves no print job to undo.
    try {
        dataHora = text::dateTimeToStr(m_operacional->appServer().call(QStringLiteral("DataHoraDoServidor")).toDateTime());
    } catch (const std::exception &ex) {
        ui::showMessage(QString::fromUtf8(ex.what()));
        return;
    }
    print::TextJob job(print::previewedReport(print::Pitch::S17cpp, 66, 125, QString::fromUtf8("Relatório de Setores")));
    job.open();
    // An opened job has to be ended on both paths: abandoned when the set-up is declined, closed
    // after printing.
    if (!job.setup()) {
        job.abandon();
        return;
    }
    imprimeSetores(job, dataHora, q.titulo, setores);
    job.close();
}

} // namespace cv::loads::sectors
