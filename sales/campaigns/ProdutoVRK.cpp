/*
 * Sets up a register screen for products and adds a search bar above its grid. The configuration
 * gives the base class the data set, the grid columns and the edit fields; the constructor then
 * attaches the search, the display formats and the handling of the product code. A search goes
 * through Pesquisar, which chooses one of three statements, sets its parameters and reopens the
 * same data set. On a new record the code is filled in locally and hidden until the record is
 * applied or cancelled.
 */
#include "sales/campaigns/ProdutoVRK.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "sales/campaigns/Consultas.h"
#include "sales/campaigns/Textos.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/ConsultaComum.h"
#include "shell/Formatacao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace cv::sales {

using data::ClientDataSet;
namespace sql = consultas;

namespace {

// Builds what the base class needs before the screen itself exists. The data set is created
// without a parent and handed over inside the configuration; the constructor takes it back through
// dataSet().
cv::ui::RegisterConfig configuracao(remote::ConnectionBroker *comercial)
{
    cv::ui::RegisterConfig c;
    c.objectName = u8("Form_ProdutoVRK");
    c.caption = u8("Cadastro de Produtos");
    c.dataSet = new ClientDataSet;
    c.dataSet->setObjectName(u8("ClientDataSet_ProdutoVRK"));
    c.connection = comercial;
    c.provider = QLatin1String(sql::ProviderProdutoVRK);
    // The statement the screen starts with; Pesquisar replaces it at each search.
    c.commandText = QLatin1String(sql::ProdutoNenhum);
    c.captions.cadastro = u8("Manutenção");
    c.waitMessage = u8("Aguarde! Pesquisando Produtos");
    c.deleteQuestion = u8("Deseja excluir este Produto?");
    c.columns = {{u8("CodigoDoProduto"), u8("Código"), 70, {}},
                 {u8("DescricaoDoProduto"), u8("Descrição"), 320, {}},
                 {u8("Unidade"), u8("Unidade"), 60, {}},
                 {u8("ValorUnitario"), u8("Valor Unitário"), 90, u8("0.0000")},
                 {u8("Saldo"), u8("Saldo"), 90, u8("0.000")},
                 {u8("CodigoDoCliente"), u8("Código do Cliente"), 120, {}},
                 {u8("Localizacao"), u8("Localização"), 160, {}}};
    // The constructor and mostraCodigo look up controls by these names: CodigoDoProduto,
    // DescricaoDoProduto and Saldo must stay spelled alike in both places.
    c.fields = {cv::ui::editField("CodigoDoProduto", "Código"),
                cv::ui::editField("DescricaoDoProduto", "Descrição"),
                cv::ui::editField("Unidade", "Unidade", cv::ui::EditKind::Combo,
                                  {u8("HR"), u8("KG"), u8("LT"), u8("MES"), u8("PC"), u8("UN")}),
                cv::ui::editField("ValorUnitario", "Valor Unitário"),
                cv::ui::editField("Saldo", "Saldo"),
                cv::ui::editField("Ipi", "IPI %"),
                cv::ui::editField("Icms", "ICMS %"),
                cv::ui::editField("CodigoDoCliente", "Código do Cliente"),
                cv::ui::editField("Localizacao", "Localização"),
                cv::ui::editField("NCM", "NCM")};
    return c;
}

} // namespace

// The configuration is complete before the base class is built, so the pages, controls and data
// set used in the body already exist.
TForm_ProdutoVRK::TForm_ProdutoVRK(remote::ConnectionBroker *comercial, QWidget *parent)
    : RegisterScreen(configuracao(shell::brokerDaTela(comercial, u8("Comercial"))), parent)
{
    ClientDataSet_ProdutoVRK = dataSet();
    // Applied at every opening, since each search closes the data set and opens it with another
    // statement. Fields that a statement does not bring are skipped.
    ClientDataSet_ProdutoVRK->afterOpen = [](ClientDataSet &ds) {
        // the server gives the code and the branch when the material is stored
        for (const char *k : {"Filial", "CodigoDoProduto"})
            if (data::Field *f = ds.findField(QLatin1String(k)))
                f->setRequired(false);
        // The unit price shows four decimals and the other three numbers show three, as in the
        // grid columns for price and balance.
        for (const auto &[campo, formato] : {std::pair{"ValorUnitario", "0.0000"}, std::pair{"Saldo", "0.000"}, std::pair{"Ipi", "0.000"},
                                             std::pair{"Icms", "0.000"}})
            if (data::Field *f = ds.findField(QLatin1String(campo)))
                f->setDisplayFormat(QLatin1String(formato));
        if (data::Field *f = ds.findField(u8("Saldo")))
            f->setReadOnly(true);
    };

    auto *barra = new QWidget(gridPage());
    auto *h = new QHBoxLayout(barra);
    h->setContentsMargins(0, 0, 0, 0);
    ComboBox_Pesquisa = new QComboBox(barra);
    ComboBox_Pesquisa->setObjectName(u8("ComboBox_Pesquisa"));
    // The order matters: tipoMudou and Pesquisar go by the index, 0 for the code, 1 for the
    // description and the last for the customer's code.
    ComboBox_Pesquisa->addItems({u8("Código"), u8("Descrição"), u8("Código do Cliente")});
    Edit_Pesquisa = new QLineEdit(barra);
    Edit_Pesquisa->setObjectName(u8("Edit_Pesquisa"));
    CheckBox_Incremental = new QCheckBox(u8("Incremental"), barra);
    CheckBox_Incremental->setObjectName(u8("CheckBox_Incremental"));
    Button_OK = new QPushButton(u8("OK"), barra);
    Button_OK->setObjectName(u8("Button_OK"));
    h->addWidget(new QLabel(u8("Pesquisa por"), barra));
    h->addWidget(ComboBox_Pesquisa);
    h->addWidget(Edit_Pesquisa, 1);
    h->addWidget(CheckBox_Incremental);
    h->addWidget(Button_OK);
    // Puts the bar above the grid. With any other kind of layout the bar is not inserted.
    if (auto *gl = qobject_cast<QVBoxLayout *>(gridPage()->layout()))
        gl->insertWidget(0, barra);
    // editingFinished also fires when the field loses focus. A click on OK moves the focus to the
    // button first, so without this test the same click would search twice.
    connect(Edit_Pesquisa, &QLineEdit::editingFinished, this, [this] {
        if (!Button_OK->hasFocus())
            Pesquisar();
    });
    connect(Button_OK, &QPushButton::clicked, this, &TForm_ProdutoVRK::Pesquisar);
    connect(ComboBox_Pesquisa, &QComboBox::currentIndexChanged, this, &TForm_ProdutoVRK::tipoMudou);
    // The items were added before the signal was connected, so the state for the first item is set
    // by hand: the box starts disabled.
    tipoMudou();

    Label_Obs = new QLabel(u8("OBS Ref. a Descrição do Produto - Somente será impresso 29 caracteres no protocolo"), editPage());
    Label_Obs->setObjectName(u8("Label_Obs"));
    if (auto *form = qobject_cast<QFormLayout *>(editPage()->layout()))
        form->addRow(Label_Obs);
    // The control is locked as well as the field, so the balance cannot be typed over even before
    // a data set has been opened.
    if (auto *saldo = qobject_cast<QLineEdit *>(control(u8("Saldo"))))
        saldo->setReadOnly(true);
    // The code is hidden on a new record, so editing begins at the description.
    setFirstEdit(control(u8("DescricaoDoProduto")));

    connect(this, &RegisterScreen::afterNew, this, [this] {
        ClientDataSet_ProdutoVRK->fieldByName(u8("Filial"))->setValue(shell::Config().Filial.trimmed());
        // Gives the record a code until the server assigns its own: the last six digits of the
        // clock in milliseconds, so 1700000123456 gives 123456. The user does not see it, as the
        // field is hidden next.
        ClientDataSet_ProdutoVRK->fieldByName(u8("CodigoDoProduto"))->setValue(QString::number(QDateTime::currentMSecsSinceEpoch()).right(6));
        mostraCodigo(false);
    });
    // The result is ignored on purpose of display: the code comes back whether or not the apply
    // succeeded.
    connect(this, &RegisterScreen::afterApply, this, [this](bool) { mostraCodigo(true); });
    connect(this, &RegisterScreen::afterCancel, this, [this] { mostraCodigo(true); });
}

// Hides or shows the control together with its label, which would otherwise remain alone in the
// form.
void TForm_ProdutoVRK::mostraCodigo(bool visivel)
{
    QWidget *codigo = control(u8("CodigoDoProduto"));
    if (!codigo)
        return;
    codigo->setVisible(visivel);
    if (auto *form = qobject_cast<QFormLayout *>(editPage()->layout()))
        if (QWidget *rotulo = form->labelForField(codigo))
            rotulo->setVisible(visivel);
}

// Only a search by description can use the box. It is unticked on leaving that kind, so it starts
// clear when the user returns to it.
void TForm_ProdutoVRK::tipoMudou()
{
    const bool descricao = ComboBox_Pesquisa->currentIndex() == 1;
    CheckBox_Incremental->setEnabled(descricao);
    if (!descricao)
        CheckBox_Incremental->setChecked(false);
}

// An empty text leaves the current list alone. Otherwise the statement and its own parameter are
// set in the switch, the branch after it, and only then is the data set opened.
void TForm_ProdutoVRK::Pesquisar()
{
    const QString texto = Edit_Pesquisa->text().trimmed();
    if (texto.isEmpty())
        return;
    ClientDataSet *ds = ClientDataSet_ProdutoVRK;
    const QString filial = shell::Config().Filial.trimmed();
    // Closed before the statement changes. A code that is not a number returns further down with
    // the grid already empty.
    ds->close();
    switch (ComboBox_Pesquisa->currentIndex()) {
    case 0: {
        QString codigo;
        try {
            // Product codes are searched at their full six digits, so 42 becomes 000042.
            codigo = shell::IncrementaComZeros(texto, 0, 6);
        } catch (const shell::ErroDeConversao &) {
            ui::showMessage(u8("Utilize apenas Números para este Campo!"));
            Edit_Pesquisa->setFocus();
            return;
        }
        ds->setCommandText(QLatin1String(sql::ProdutoPorCodigo));
        ds->setParam(u8("CodigoDoProduto"), codigo);
        break;
    }
    case 1:
        ds->setCommandText(QLatin1String(sql::ProdutosPorDescricao));
        // The typed text is escaped before the wildcards are added, so only these act as such.
        // CABO searches for CABO% and finds descriptions that begin with it; with the box ticked
        // it searches for %CABO% and finds it anywhere.
        ds->setParam(u8("DescricaoDoProduto"), (CheckBox_Incremental->isChecked() ? u8("%") : QString()) + shell::EscapaLike(texto) + u'%');
        break;
    default:
        ds->setCommandText(QLatin1String(sql::ProdutosPorCodigoDoCliente));
        ds->setParam(u8("CodigoDoCliente"), shell::EscapaLike(texto) + u'%');
        break;
    }
    // All three statements take the branch, so it is set once for all of them.
    ds->setParam(u8("Filial"), filial);
    abre();
    // An opening that failed leaves the data set inactive and ends in the same message as one
    // without rows.
    if (!ds->active() || ds->isEmpty()) {
        ui::showMessage(u8("Produto não Cadastrada!"));
        grid()->setFocus();
        return;
    }
    grid()->setFocus();
}

} // namespace cv::sales
