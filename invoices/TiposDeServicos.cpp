/*
 * Builds the service-type register on top of RegisterScreen: a configuration record describes its
 * dataset, columns and edit fields, and the constructor then adds validation, a unit lookup and a
 * search bar to what the base made. List and edit page work on one dataset, ClientDataSet_Servico.
 * It starts with the ServicoVazio command; Pesquisa closes it, gives it another command and
 * parameter, and reopens it, so the afterOpen hook applies to every search result. Units sit in a
 * second dataset, opened when the screen is shown rather than on construction.
 */
#include "invoices/TiposDeServicos.h"

#include "invoices/Consultas.h"
#include "invoices/NotaServicoRegras.h"
#include "invoices/NotaServicoTelas.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/FieldExit.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"
#include "shell/ConsultaComum.h"
#include "shell/Formatacao.h"

#include <QComboBox>
#include <QDateTime>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace cv::invoices {

using cv::data::ClientDataSet;
namespace sqlTipos = consulta::notaservico;

namespace {

QString u8Tipos(const char *s) { return QString::fromUtf8(s); }

cv::ui::RegisterConfig configuracaoTiposDeServicos(remote::ConnectionBroker *operacional)
{
    cv::ui::RegisterConfig c;
    c.objectName = QStringLiteral("Form_TiposDeServicos");
    c.caption = u8Tipos("Cadastro de Tipos de Serviços");
    // Created without a parent and handed over in the configuration; the constructor gets the same
    // object back through dataSet().
    c.dataSet = new ClientDataSet;
    c.dataSet->setObjectName(QStringLiteral("ClientDataSet_Servico"));
    c.connection = operacional;
    c.provider = QStringLiteral("DataSetProvider_Servico");
    c.commandText = u8Tipos(sqlTipos::ServicoVazio);
    c.captions.cadastro = u8Tipos("Manutenção");
    c.deleteQuestion = u8Tipos("Deseja excluir este Serviço?");
    c.waitMessage = u8Tipos("Aguarde! Pesquisando base de dados de Serviços");
    c.columns = {{QStringLiteral("CodigoDoServico"), u8Tipos("Código"), 70, {}},
                 {QStringLiteral("DescricaoDoServico"), u8Tipos("Descrição do Serviço"), 380, {}},
                 {QStringLiteral("UnidadeDeMedida"), QStringLiteral("Unidade"), 70, {}},
                 {QStringLiteral("Preco"), u8Tipos("Preço"), 90, QStringLiteral("0.00")}};
    // UnidadeDeMedida is absent here because the constructor adds a lookup combo for it by hand.
    c.fields = {registers::campo("CodigoDoServico", "Codigo do Serviço"), registers::campo("DescricaoDoServico", "Descrição do Serviço"),
                registers::campo("Preco", "Preço")};
    return c;
}

} // namespace

// The base is constructed from the finished configuration first, so the dataset, the pages and the
// field controls exist by the time this body extends them.
TForm_TiposDeServicos::TForm_TiposDeServicos(remote::ConnectionBroker *operacional, QWidget *parent)
    : RegisterScreen(configuracaoTiposDeServicos(registers::conexao(operacional, registers::Servidor::Operacional)), parent)
{
    ClientDataSet_Servico = dataSet();
    registers::ordenaPeloTitulo(grid());
    // Formats and required flags are applied after each open because every search closes the
    // dataset and changes its command. The null tests let a result without one of these columns
    // pass.
    ClientDataSet_Servico->afterOpen = [](ClientDataSet &ds) {
        if (data::Field *f = ds.findField(QStringLiteral("Preco"))) {
            f->setDisplayFormat(QStringLiteral("0.00"));
            f->setEditFormat(QStringLiteral("0.00"));
        }
        // the server numbers a new service; the row's constraints are checked below, with their messages
        for (const char *campo : {"CodigoDoServico", "DescricaoDoServico", "UnidadeDeMedida"})
            if (data::Field *f = ds.findField(QLatin1String(campo)))
                f->setRequired(false);
    };
    ClientDataSet_Servico->beforePost = [](ClientDataSet &ds) {
        const notaservico::RecusaDoServico r = notaservico::recusaDoServico(
            ds.fieldByName(QStringLiteral("DescricaoDoServico"))->asString(), ds.fieldByName(QStringLiteral("UnidadeDeMedida"))->asString(),
            ds.fieldByName(QStringLiteral("Preco"))->value());
        // A refusal always stops the post, but it is silent when the rule gives no message.
        if (!r.recusado)
            return;
        if (!r.mensagem.isEmpty())
            ui::showMessage(r.mensagem);
        data::abortOperation();
    };
    // The workstation's proposal, as the register always made it; the server gives the code.
    ClientDataSet_Servico->onNewRecord = [](ClientDataSet &ds) {
        const QString agora = QLocale(QLocale::Portuguese, QLocale::Brazil).toString(QDateTime::currentDateTime(), QLocale::ShortFormat);
        // The proposal is the first six digits of the date and time text: 05/03/2024 14:07 gives
        // 050320. It repeats within a day, so it cannot serve as a unique key.
        ds.fieldByName(QStringLiteral("CodigoDoServico"))->setValue(shell::SoNumeros(agora).left(6));
    };

    ClientDataSet_UnidadeMedida = registers::novoDataSet(this, "ClientDataSet_UnidadeMedida", registers::conexao(operacional, registers::Servidor::Operacional),
                                                         QStringLiteral("DataSetProvider_UnidadeMedida"), u8Tipos(sqlTipos::Unidades));
    DBLookupComboBox_Unidade = new ui::DBLookupComboBox(editPage());
    DBLookupComboBox_Unidade->setObjectName(QStringLiteral("DBLookupComboBox_Unidade"));
    DBLookupComboBox_Unidade->setDataField(ClientDataSet_Servico, QStringLiteral("UnidadeDeMedida"));
    DBLookupComboBox_Unidade->setListSource(ClientDataSet_UnidadeMedida, QStringLiteral("UnidadeDeMedida"), QStringLiteral("Descricao"));
    // Rows count from zero, so 2 puts the unit after code and description and before price,
    // matching the order of the configured fields.
    if (auto *form = qobject_cast<QFormLayout *>(editPage()->layout()))
        form->insertRow(2, QStringLiteral("Unidade de Medida"), DBLookupComboBox_Unidade);

    // "Consulta por" at the bottom of the list page
    auto *barra = new QWidget(gridPage());
    barra->setObjectName(QStringLiteral("Panel_Consulta"));
    auto *h = new QHBoxLayout(barra);
    h->setContentsMargins(0, 0, 0, 0);
    ComboBox_Consulta = new QComboBox(barra);
    ComboBox_Consulta->setObjectName(QStringLiteral("ComboBox_Consulta"));
    ComboBox_Consulta->setEditable(true);   // the kind is its text; the box has no entries
    // Must stay equal to the literal Pesquisa compares with; with a different text the default
    // search would add no filter.
    ComboBox_Consulta->setEditText(u8Tipos("Descrição"));
    ComboBox_Consulta->setMinimumWidth(140);
    Edit_Consulta = new QLineEdit(barra);
    Edit_Consulta->setObjectName(QStringLiteral("Edit_Consulta"));
    Button_OK = new QPushButton(QStringLiteral("OK"), barra);
    Button_OK->setObjectName(QStringLiteral("Button_OK"));
    h->addWidget(new QLabel(QStringLiteral("Consulta por"), barra));
    h->addWidget(ComboBox_Consulta);
    h->addWidget(Edit_Consulta, 1);
    h->addWidget(Button_OK);
    if (auto *gl = qobject_cast<QVBoxLayout *>(gridPage()->layout()))
        gl->addWidget(barra);
    // Leaving the field, clicking OK and pressing Enter all lead to the same search, which returns
    // at once on blank text, so passing through an empty box keeps the current list.
    ui::onFieldExit(Edit_Consulta, [this] { Pesquisa(); }, {Button_OK});
    connect(Button_OK, &QPushButton::clicked, this, &TForm_TiposDeServicos::Pesquisa);
    connect(Edit_Consulta, &QLineEdit::returnPressed, this, &TForm_TiposDeServicos::Pesquisa);

    // textEdited fires for typing but not for setText, so moving to another row does not raise the
    // warning.
    if (auto *codigo = qobject_cast<QLineEdit *>(control(QStringLiteral("CodigoDoServico"))))
        connect(codigo, &QLineEdit::textEdited, this, [this] { CodigoAlterado(); });
    registers::aposCadaAtualizacao(this, [this] {
        // the code only while browsing or editing; previous and next only while browsing
        if (QWidget *codigo = control(QStringLiteral("CodigoDoServico")))
            codigo->setEnabled(ClientDataSet_Servico->state() != data::DataSetState::Insert);
    });
    setFirstEdit(control(QStringLiteral("DescricaoDoServico")));
    registers::BotaoDeAjuda(this, QStringLiteral("Ajuda"));
    virgulaDecimal(this);
}

void TForm_TiposDeServicos::showEvent(QShowEvent *event)
{
    RegisterScreen::showEvent(event);
    // Active units mean an earlier show already did this work, so showing the screen again neither
    // reloads the list nor moves the focus. After a failed open the dataset is still inactive and
    // the next show tries again.
    if (ClientDataSet_UnidadeMedida->active())
        return;
    try {
        ClientDataSet_UnidadeMedida->open();
        DBLookupComboBox_Unidade->reloadList();
    } catch (const std::exception &) {
        // without units the list stays empty; the register still lists services
    }
    // The zero timer postpones the focus until control returns to the event loop, after the show
    // event is handled. With the edit as context, the call is dropped if the edit is destroyed
    // first.
    QTimer::singleShot(0, Edit_Consulta, [this] { Edit_Consulta->setFocus(); });
}

void TForm_TiposDeServicos::Pesquisa()
{
    const QString texto = Edit_Consulta->text();
    if (texto.trimmed().isEmpty())
        return;
    QString sql = u8Tipos(sqlTipos::Servicos);
    QVariant parametro;
    const QString tipo = ComboBox_Consulta->currentText();
    try {
        // The kind is matched by its exact text. Anything other than the two known kinds leaves
        // parametro invalid, and the base query runs without an added filter.
        if (tipo == u8Tipos("Descrição")) {
            sql += QLatin1String(sqlTipos::ServicoDescricao);
            // The wildcard is added after escaping, so it stays a wildcard while the typed text
            // goes through EscapaLike: "lav" searches for "lav%", a match on the beginning.
            parametro = shell::EscapaLike(texto) + u'%';
        } else if (tipo == u8Tipos("Código Serviço")) {
            // The converted code is written back to the box and the parameter is read from there,
            // so the user sees exactly what is searched. If the conversion throws, the dataset has
            // not been closed yet and the current list remains.
            Edit_Consulta->setText(shell::IncrementaComZeros(texto, 0, 6));
            sql += QLatin1String(sqlTipos::ServicoCodigo);
            parametro = Edit_Consulta->text();
        }
    } catch (const shell::ErroDeConversao &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
        return;
    }
    ClientDataSet *ds = ClientDataSet_Servico;
    ds->close();
    // Drops the Parametro of an earlier search, which a query without a filter does not set again.
    ds->params().clear();
    ds->setCommandText(sql);
    if (parametro.isValid())
        ds->setParam(QStringLiteral("Parametro"), parametro);
    abre();
    // A dataset that did not open and a result without rows end in the same message, with the
    // focus back on the search text for another try.
    if (!ds->active() || ds->isEmpty()) {
        ui::showMessage(u8Tipos("Serviço não Cadastrado"));
        Edit_Consulta->setFocus();
        return;
    }
    // Page 0 is the list; from the edit page the focus goes to the description instead, so the
    // user stays on the page where the search began.
    if (pageControl()->currentIndex() == 0)
        grid()->setFocus();
    else if (QWidget *w = control(QStringLiteral("DescricaoDoServico")))
        w->setFocus();
}

void TForm_TiposDeServicos::CodigoAlterado()
{
    // Insert and browse states pass without a warning; the refusal concerns an existing service
    // being edited.
    if (ClientDataSet_Servico->state() != data::DataSetState::Edit)
        return;
    ui::showMessage(u8Tipos("Código do Serviço não pode ser Alterado!"));
    // Cancelling drops the whole pending edit of the row, so changes to description, unit or price
    // not yet posted are lost together with the typed code.
    ClientDataSet_Servico->cancel();
}

} // namespace cv::invoices
