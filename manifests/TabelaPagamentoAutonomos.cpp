/*
 * Maintains the price table for self-employed drivers, one branch at a time, on top of a generic
 * register screen driven by a configuration record. The constructor sets parameters and data set
 * handlers, then adds a branch bar for the administrator and a vehicle type list that is enabled
 * during insertion. The branch flows from the bar through filialEscolhida into the query parameter
 * and into new records; other users keep the session's branch. Handlers fill empty amounts before
 * posting, and printing copies the loaded rows and stamps them with the server's time.
 */
#include "manifests/TabelaPagamentoAutonomos.h"

#include "manifests/ConsultasDaTabelaDePagamento.h"
#include "manifests/ImpressaoTabelaPagamento.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/FieldExit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "registers/Comum.h"
#include "registers/FrotaComum.h"
#include "shell/Config.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace cv::manifests {

using cv::data::ClientDataSet;

namespace {

// Shared by the afterOpen and beforePost handlers: an amount listed here gets its display format
// and its zero default. A new amount field has to be added here as well as to the form's fields.
const char *const kValoresDaTabelaDePagamento[] = {"Diaria", "Ajudantes", "ValorPorEntrega", "ValorPorColeta",
                                                   "ValorPorKilo", "ValorMinimo", "ValorPorKm"};

// The comparison is case-sensitive and only outer spaces are ignored. The session is read on each
// call, so nothing is cached.
bool ehAdministrador() { return shell::Config().Login.trimmed() == QLatin1String("ADMINISTRADOR"); }

// Titles carry accents and are decoded as UTF-8; field names and formats are read as Latin-1.
ui::GridColumn colunaDaTabela(const char *campo, const char *titulo, int largura, const char *formato = "")
{
    return {QLatin1String(campo), QString::fromUtf8(titulo), largura, QString::fromLatin1(formato)};
}

// Runs in the initialiser list, before m_operacional has a value, which is why the connection
// arrives as an argument.
ui::RegisterConfig configuracaoDaTabelaDePagamento(remote::ConnectionBroker *operacional)
{
    ui::RegisterConfig c;
    c.objectName = QStringLiteral("Form_TabelaPagamentoAutonomos");
    c.caption = QString::fromUtf8("Tabela de Preço (Pagamento de Autonomos)");
    c.dataSet = new ClientDataSet;
    c.dataSet->setObjectName(QStringLiteral("ClientDataSet_TabelaPagamentoAutonomos"));
    c.connection = operacional;
    c.provider = QStringLiteral("DataSetProvider_TabelaPagtoAutonomo");
    c.commandText = QString::fromUtf8(consultatabela::TabelaDePagamento);
    c.captions.cadastro = QString::fromUtf8("Manutenção");
    c.deleteQuestion = QStringLiteral("Deseja Excluir este item da Tabela?");
    c.waitMessage = QString::fromUtf8("Aguarde! Pesquisando Tabela de Preço");
    // The grid shows DesTipoVeiculo while the form edits Descricao; TipoEscolhido fills both from
    // the same choice. ValorPorKm is edited in the form but has no column here.
    c.columns = {colunaDaTabela("Filial", "Filial", 40),
                 colunaDaTabela("Codigo", "Código", 50),
                 colunaDaTabela("DesTipoVeiculo", "Descrição Veículo", 200),
                 colunaDaTabela("Diaria", "R$ Diária", 80, "0.00"),
                 colunaDaTabela("Ajudantes", "R$ Ajudante", 80, "0.00"),
                 colunaDaTabela("ValorPorEntrega", "R$ Entrega", 80, "0.00"),
                 colunaDaTabela("ValorPorColeta", "R$ Coleta", 80, "0.00"),
                 colunaDaTabela("ValorPorKilo", "R$ Kilo", 80, "#0.0000"),
                 colunaDaTabela("ValorMinimo", "R$ Mínimo", 80, "0.00")};
    // Filial must stay first, because the constructor inserts the vehicle type at form row 1,
    // directly below it.
    c.fields = {ui::editField("Filial", "Filial"),
                ui::editField("Descricao", "Descrição Tabela"),
                ui::editField("Diaria", "Diária"),
                ui::editField("Ajudantes", "Ajudantes"),
                ui::editField("ValorPorEntrega", "Valor por Entrega"),
                ui::editField("ValorPorColeta", "Valor por Coleta"),
                ui::editField("ValorPorKilo", "Valor por Kilo"),
                ui::editField("ValorMinimo", "Valor Mínimo"),
                ui::editField("ValorPorKm", "Valor por Km")};
    return c;
}

} // namespace

TForm_TabelaPagamentoAutonomos::TForm_TabelaPagamentoAutonomos(remote::ConnectionBroker *operacional,
                                                               remote::ConnectionBroker *licenca, QWidget *parent)
    : RegisterScreen(configuracaoDaTabelaDePagamento(registers::conexao(operacional, registers::Servidor::Operacional)), parent),
      m_operacional(registers::conexao(operacional, registers::Servidor::Operacional)),
      m_licenca(registers::conexao(licenca, registers::Servidor::Licenca))
{
    // Closing the screen deletes it, so it must be created with new, as the registered factory
    // does.
    setAttribute(Qt::WA_DeleteOnClose);
    ClientDataSet_TabelaPagamentoAutonomos = dataSet();
    // Both parameters are set before the first opening. P1 is the branch, which Pesquisar replaces
    // later; P0 keeps this value throughout this class.
    ClientDataSet_TabelaPagamentoAutonomos->setParam(QStringLiteral("P0"), QStringLiteral("000"));
    ClientDataSet_TabelaPagamentoAutonomos->setParam(QStringLiteral("P1"), shell::Config().Filial);
    // Pesquisar closes and reopens the set, and this handler applies the field settings again
    // after each opening. A field absent from the result is skipped.
    ClientDataSet_TabelaPagamentoAutonomos->afterOpen = [](ClientDataSet &ds) {
        if (data::Field *f = ds.findField(QStringLiteral("Codigo")))
            f->setRequired(false);   // the server gives the code
        for (const char *campo : kValoresDaTabelaDePagamento) {
            data::Field *f = ds.findField(QLatin1String(campo));
            if (!f)
                continue;
            // Prices per kilo need four decimals: 0.0375 would show as 0.04 with the two-decimal
            // format used for the other amounts.
            const bool kilo = QLatin1String(campo) == QLatin1String("ValorPorKilo");
            f->setDisplayFormat(kilo ? QStringLiteral("#0.0000") : QStringLiteral("0.00"));
            if (QLatin1String(campo) != QLatin1String("ValorPorKm"))
                f->onValidate = [](data::Field &v) {
                    if (!v.isNull() && v.asFloat() > 1000000)
                        throw data::DataSetError(QStringLiteral("O valor deve estar entre 0 e 1000000"));
                };
        }
    };
    ClientDataSet_TabelaPagamentoAutonomos->beforePost = [](ClientDataSet &ds) {
        // an amount never goes to the server empty
        for (const char *campo : kValoresDaTabelaDePagamento)
            if (data::Field *f = ds.findField(QLatin1String(campo)); f && f->isNull())
                f->setValue(0.0);
    };

    // the branch list and "Pesquisar" are the administrator's only
    auto *barra = new QWidget(gridPage());
    auto *h = new QHBoxLayout(barra);
    h->setContentsMargins(0, 0, 0, 0);
    ComboBox_Filial = new QComboBox(barra);
    ComboBox_Filial->setObjectName(QStringLiteral("ComboBox_Filial"));
    Button_Pesquisar = new QPushButton(QStringLiteral("Pesquisar"), barra);
    Button_Pesquisar->setObjectName(QStringLiteral("Button_Pesquisar"));
    h->addWidget(new QLabel(QStringLiteral("Filial"), barra));
    h->addWidget(ComboBox_Filial);
    h->addWidget(Button_Pesquisar);
    h->addStretch(1);
    // Position 0 puts the bar above the grid. The cast guards against a page with another kind of
    // layout, in which case the bar is not inserted.
    if (auto *gl = qobject_cast<QVBoxLayout *>(gridPage()->layout()))
        gl->insertWidget(0, barra);
    // For other users the bar stays hidden and its list empty.
    barra->setVisible(ehAdministrador());
    if (ehAdministrador()) {
        try {
            const data::DataPacket filiais = registers::consulta(m_operacional, QString::fromUtf8(consultatabela::FiliaisDaTabela));
            // Each entry begins with the branch code and a space, and filialEscolhida cuts the
            // first two characters back out. From "01 MATRIZ" it gets "01", so codes must be two
            // characters long.
            for (const auto &r : filiais.rows)
                ComboBox_Filial->addItem(r.value(0).toString().trimmed() + u' ' + r.value(1).toString().trimmed());
        } catch (const data::RemoteError &e) {
            ui::showMessage(e.message());
        }
        // Preselects the session's branch, matching the data first loaded. Without a match the
        // combo box stays on its first entry.
        for (int i = 0; i < ComboBox_Filial->count(); ++i)
            if (ComboBox_Filial->itemText(i).left(2) == shell::Config().Filial.trimmed())
                ComboBox_Filial->setCurrentIndex(i);
    }
    connect(Button_Pesquisar, &QPushButton::clicked, this, &TForm_TabelaPagamentoAutonomos::Pesquisar);

    // the vehicle types: description and type, chosen while inserting only
    ClientDataSet_VeiculoTipo = new ClientDataSet(this);
    ClientDataSet_VeiculoTipo->setObjectName(QStringLiteral("ClientDataSet_VeiculoTipo"));
    ClientDataSet_VeiculoTipo->setRemoteServer(m_operacional);
    ClientDataSet_VeiculoTipo->setProviderName(QStringLiteral("DataSetProvider_Geral"));
    ClientDataSet_VeiculoTipo->setCommandText(QString::fromUtf8(consultatabela::TiposDeVeiculo));
    DBLookupComboBox_TipoDeVeiculo = new ui::DBLookupComboBox(editPage());
    DBLookupComboBox_TipoDeVeiculo->setObjectName(QStringLiteral("DBLookupComboBox_TipoDeVeiculo"));
    DBLookupComboBox_TipoDeVeiculo->setDataField(dataSet(), QStringLiteral("TipoDeVeiculo"));
    // The list is attached only once the query has opened. A remote error is shown and
    // construction continues, so the table can still be consulted without the vehicle types.
    try {
        ClientDataSet_VeiculoTipo->open();
        // Tipo is the key matched with TipoDeVeiculo in the record, and Descricao is the text the
        // user sees.
        DBLookupComboBox_TipoDeVeiculo->setListSource(ClientDataSet_VeiculoTipo, QStringLiteral("Tipo"), QStringLiteral("Descricao"));
        DBLookupComboBox_TipoDeVeiculo->reloadList();
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
    if (auto *form = qobject_cast<QFormLayout *>(editPage()->layout()))
        form->insertRow(1, QStringLiteral("Tipo Veículo"), DBLookupComboBox_TipoDeVeiculo);
    ui::onFieldExit(DBLookupComboBox_TipoDeVeiculo, [this] { TipoEscolhido(); });
    connect(DBLookupComboBox_TipoDeVeiculo, &QComboBox::activated, this, &TForm_TabelaPagamentoAutonomos::TipoEscolhido);

    // A new record takes the branch chosen in the bar for the administrator and the session's
    // branch for anyone else. The user cannot type it, as the field is made read-only below.
    connect(this, &RegisterScreen::afterNew, this, [this] {
        ClientDataSet *ds = dataSet();
        ds->fieldByName(QStringLiteral("Filial"))->setValue(ehAdministrador() ? filialEscolhida() : shell::Config().Filial);
        ds->fieldByName(QStringLiteral("DesTipoVeiculo"))->setValue(DBLookupComboBox_TipoDeVeiculo->currentText());
    });
    if (auto *filial = qobject_cast<QLineEdit *>(control(QStringLiteral("Filial"))))
        filial->setReadOnly(true);
    setFirstEdit(DBLookupComboBox_TipoDeVeiculo);
    auto estado = [this] {
        DBLookupComboBox_TipoDeVeiculo->setEnabled(dataSet()->state() == data::DataSetState::Insert);
    };
    connect(dataSet(), &ClientDataSet::stateChanged, this, estado);
    // The signal reports later changes only, so the initial state is applied by hand.
    estado();

    auto *imprimir = addToolButton(QStringLiteral("BitBtn_Imprimir"), QStringLiteral("Imprimir"), QStringLiteral("Imprimir"));
    connect(imprimir, &QToolButton::clicked, this, &TForm_TabelaPagamentoAutonomos::Imprimir);
}

// The fallback to the session's branch covers an empty list, for instance when reading the
// branches failed.
QString TForm_TabelaPagamentoAutonomos::filialEscolhida() const
{
    const QString f = ComboBox_Filial->currentText().left(2);
    return f.isEmpty() ? shell::Config().Filial : f;
}

// The set is closed before P1 changes, so that abre fetches the rows of the new branch instead of
// keeping those already loaded.
void TForm_TabelaPagamentoAutonomos::Pesquisar()
{
    ClientDataSet *ds = dataSet();
    ds->close();
    ds->setParam(QStringLiteral("P1"), ehAdministrador() ? filialEscolhida() : shell::Config().Filial);
    abre();
}

// Leaving the list calls this in any state, and the guard keeps existing records from being
// altered.
void TForm_TabelaPagamentoAutonomos::TipoEscolhido()
{
    ClientDataSet *ds = dataSet();
    if (ds->state() != data::DataSetState::Insert)
        return;
    DBLookupComboBox_TipoDeVeiculo->commit();
    // The description is the list text in upper case, cut to 30 characters: "Caminhão Toco" gives
    // "CAMINHÃO TOCO", while DesTipoVeiculo keeps the text as listed.
    const QString descricao = DBLookupComboBox_TipoDeVeiculo->currentText().trimmed().toUpper().left(30);
    ds->fieldByName(QStringLiteral("Descricao"))->setValue(descricao);
    ds->fieldByName(QStringLiteral("DesTipoVeiculo"))->setValue(DBLookupComboBox_TipoDeVeiculo->currentText());
}

void TForm_TabelaPagamentoAutonomos::Imprimir()
{
    ClientDataSet *ds = dataSet();
    if (!ds->active())
        return;
    QList<LinhaDaTabelaDePagamento> linhas;
    // Reads from the current record, so it is valid only inside the loop that moves through the
    // set.
    auto valor = [ds](const char *campo) { return ds->fieldByName(QLatin1String(campo))->asFloat(); };
    // The loop moves the screen's own cursor. The bookmark returns the user to the same record,
    // and it is restored before the server call so that a failure there does not leave the cursor
    // at the end.
    const auto marca = ds->getBookmark();
    // The values are given by position, so their order must match the members of
    // LinhaDaTabelaDePagamento.
    for (ds->first(); !ds->eof(); ds->next())
        linhas.append({ds->fieldByName(QStringLiteral("Filial"))->asString(), ds->fieldByName(QStringLiteral("Codigo"))->asString().trimmed(),
                       ds->fieldByName(QStringLiteral("Descricao"))->asString().trimmed(), valor("Diaria"), valor("Ajudantes"),
                       valor("ValorPorEntrega"), valor("ValorPorColeta"), valor("ValorPorKilo"), valor("ValorMinimo")});
    if (ds->bookmarkValid(marca))
        ds->gotoBookmark(marca);
    // The time comes from the server and not the workstation. If it cannot be read, the message is
    // shown and nothing is printed.
    QDateTime agora;
    try {
        agora = registers::DataHoraDoServidor(m_licenca);
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return;
    }
    imprimeTabelaDePagamento(linhas, agora);
}

void registraTelaTabelaPagamentoAutonomos()
{
    ui::registerScreen(QStringLiteral("TForm_TabelaPagamentoAutonomos"), [] { return new TForm_TabelaPagamentoAutonomos; });
}

} // namespace cv::manifests
