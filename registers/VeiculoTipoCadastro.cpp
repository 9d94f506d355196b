/*
 * Sets up the register of vehicle types and protects the generic type "000". The ordinary list
 * leaves out "000" and "001", and leaving the search text filters it by description, while "OK"
 * loads the whole table. Since "OK" can bring the generic row into the grid, the constructor
 * guards it in three places: the delete question, the description control and the post. Both query
 * methods set the command and its parameters afresh, so they can run in either order.
 */
#include "registers/VeiculoTipoCadastro.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"
#include "registers/FrotaComum.h"
#include "shell/ConsultaComum.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

namespace cv::registers {

using data::ClientDataSet;

namespace {
// Codes are compared as text, so the leading zeros count: "0" is not the generic type.
const QString kGenerico = QStringLiteral("000");
QString tipoAtual(const ClientDataSet *ds) { return texto(ds, "Tipo"); }
} // namespace

TForm_VeiculoTipoCadastro::TForm_VeiculoTipoCadastro(remote::ConnectionBroker *operacional, QWidget *parent)
    : RegisterScreen(ConfiguraCatalogo("Form_VeiculoTipoCadastro", "Cadastro de Tipos de Veículo", conexao(operacional, Servidor::Operacional),
                                       "DataSetProvider_VeiculoTipo", "Select * from VEICULOTIPO where Tipo<>:P0 and Tipo<>:P1", "Tipo", "Tipo",
                                       "Descrição"),
                     parent)
{
    m_config.captions.cadastro = QStringLiteral("Manutenção");
    m_config.deleteQuestion = QStringLiteral("Deseja excluir Tipo de Veículo?");
    m_config.waitMessage = QStringLiteral("Aguarde! Pesquisando Tipo de Veículo");
    ClientDataSet_VeiculoTipo = dataSet();
    ClientDataSet_VeiculoTipo->setObjectName(QStringLiteral("ClientDataSet_VeiculoTipo"));
    // The first command names :P0 and :P1, so both need a value before the list opens.
    ClientDataSet_VeiculoTipo->setParam(QStringLiteral("P0"), kGenerico);
    ClientDataSet_VeiculoTipo->setParam(QStringLiteral("P1"), QStringLiteral("001"));
    pageControl()->setTabText(1, QStringLiteral("Manutenção"));
    Edit_Consulta = BarraDeConsulta(this, QStringLiteral("Consulta"), Button_Ok);
    // a click on "OK" reloads every type by itself, without the search of leaving the text
    ui::onFieldExit(Edit_Consulta, [this] { Edit_ConsultaExit(); }, {Button_Ok});
    connect(Button_Ok, &QPushButton::clicked, this, &TForm_VeiculoTipoCadastro::Button_OkClick);
    ChaveDoServidor(this, "Tipo");
    BotoesDoCatalogo(this);

    // The generic type stays: refused before the question is asked.
    m_config.confirm = [this](const QString &pergunta) {
        // A false answer is given at once for the generic row; for other rows the usual Yes/No
        // question decides.
        if (tipoAtual(dataSet()) == kGenerico) {
            ui::showMessage(QStringLiteral("Tipo de Veículo Genérico não pode ser Excluido"));
            return false;
        }
        return ui::askYesNo(pergunta);
    };
    // The description is locked only when the list is open, the current type is "000" and the row
    // is not being inserted. Type "012" leaves it enabled, and so does a closed list. Three
    // signals call this because the answer can change by moving to another row, by a change of
    // state or by reloading the data.
    const auto protege = [this] {
        if (QWidget *w = control(QStringLiteral("Descricao")))
            w->setEnabled(!dataSet()->active() || tipoAtual(dataSet()) != kGenerico || dataSet()->state() == data::DataSetState::Insert);
    };
    connect(dataSet(), &ClientDataSet::scrolled, this, protege);
    connect(dataSet(), &ClientDataSet::stateChanged, this, protege);
    connect(dataSet(), &ClientDataSet::dataSetChanged, this, protege);
    // Last guard, for a change that did not come through the disabled control. It compares the new
    // description with the value from before the edit, so posting "000" with its description
    // unchanged goes through. The exception leaves the hook before the post goes on.
    dataSet()->beforePost = [](ClientDataSet &ds) {
        const data::Field *d = ds.fieldByName(QStringLiteral("Descricao"));
        if (texto(&ds, "Tipo") == kGenerico && d->asString() != d->oldValue().toString())
            throw data::RemoteError(QStringLiteral("validation"), QStringLiteral("Tipo de Veículo Genérico não pode ser alterado"));
    };
}

void TForm_VeiculoTipoCadastro::showEvent(QShowEvent *event)
{
    // A screen can be shown many times; the flag lets only the first showing move the focus. The
    // zero timer waits until control is back in the event loop, and since Edit_Consulta is its
    // context, the call is dropped if the edit is destroyed first.
    const bool primeira = !m_mostrada;
    m_mostrada = true;
    RegisterScreen::showEvent(event);
    // the search text waits for the user once the list has opened
    if (primeira)
        QTimer::singleShot(0, Edit_Consulta, [e = Edit_Consulta] { e->setFocus(Qt::OtherFocusReason); });
}

void TForm_VeiculoTipoCadastro::Edit_ConsultaExit()
{
    ClientDataSet *ds = dataSet();
    const QString t = Edit_Consulta->text().trimmed().toUpper();
    ds->close();
    ds->params().clear();
    // Clearing the parameters also removed the two excluded codes, and both commands below need
    // them.
    ds->setParam(QStringLiteral("P0"), kGenerico);
    ds->setParam(QStringLiteral("P1"), QStringLiteral("001"));
    if (t.isEmpty()) {
        ds->setCommandText(QStringLiteral("Select * from VEICULOTIPO where Tipo<>:P0 and Tipo<>:P1"));
    } else {
        ds->setCommandText(QStringLiteral("Select * from VEICULOTIPO where Tipo<>:P0 and Tipo<>:P1 and Descricao Like :P2")
                           + QLatin1String(shell::ClausulaEscape));
        // "truck" becomes "TRUCK%", so only the start of the description has to match.
        ds->setParam(QStringLiteral("P2"), shell::EscapaLike(t) + u'%');
    }
    abre();
    if (!ds->active() || ds->isEmpty()) {
        ui::showMessage(QStringLiteral("Nenhum Tipo de Veículo foi Encontrado"));
        Edit_Consulta->setFocus();
        return;
    }
    grid()->setFocus();
}

// The search text is not read here. This command has no placeholders, so P0 and P1 are cleared and
// not set again; the next Edit_ConsultaExit puts them back.
void TForm_VeiculoTipoCadastro::Button_OkClick()
{
    ClientDataSet *ds = dataSet();
    ds->close();
    ds->params().clear();
    ds->setCommandText(QStringLiteral("Select * from VEICULOTIPO"));
    abre();
    grid()->setFocus();
}

} // namespace cv::registers
