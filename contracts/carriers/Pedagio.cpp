/*
 * Builds the toll plaza register on RegisterScreen and adds two buttons that fill all six category
 * values from one typed number. The configuration describes dataset, grid and editors; the
 * constructor then moves the category editors, already made by the base, into a group box of their
 * own. ValorUnico and ValorEixo both go through aplicaValor, which asks for the number, has
 * valoresDasCategorias turn it into six values, writes them to the current record and confirms.
 * The input box is a replaceable function shared by all instances.
 */
#include "contracts/carriers/Pedagio.h"

#include "contracts/carriers/ValoresDoPedagio.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/ScreenRegistry.h"
#include "registers/Comum.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QPushButton>

namespace cv::contracts::carriers {

using data::ClientDataSet;
using registers::t;

namespace {

// The dataset's field names, used for columns, editors, display formats and writing. The position
// matters: index 0 is labelled "Categoria 1" and takes the first computed value. Several loops
// count to a literal 6, so a new category means changing those too.
const char *const kCategorias[] = {"Categoria01", "Categoria02", "Categoria03", "Categoria04", "Categoria05", "Categoria06"};

// The title is read as UTF-8 and may carry accents; field name and format are read as Latin-1. No
// format given means an empty one.
ui::GridColumn colunaDoPedagio(const char *campo, const char *titulo, int largura, const char *formato = "")
{
    return {QLatin1String(campo), QString::fromUtf8(titulo), largura, QString::fromLatin1(formato)};
}

// Everything the base class needs before the form's own constructor body runs, including the new
// dataset. Descricao has an editor but no grid column.
ui::RegisterConfig configuracaoDoPedagio(remote::ConnectionBroker *cadastro)
{
    ui::RegisterConfig c;
    c.objectName = QStringLiteral("Form_Pedagio");
    c.caption = t("Cadastro de Pedágios");
    c.dataSet = new ClientDataSet;
    c.dataSet->setObjectName(QStringLiteral("ClientDataSet_Pedagio"));
    c.connection = cadastro;
    c.provider = QLatin1String(ProviderPedagio);
    c.commandText = QStringLiteral("Select * from PEDAGIO");
    c.captions.cadastro = t("Manutenção");
    c.deleteQuestion = QStringLiteral("Deseja excluir este Pedagio");
    c.waitMessage = QLatin1String(AguardeKilometragens);
    c.columns = {colunaDoPedagio("CodigoDoPedagio", "Codigo", 50), colunaDoPedagio("Rodovia", "Rodovia", 150), colunaDoPedagio("Cidade", "Cidade", 130),
                 colunaDoPedagio("Uf", "Uf", 30), colunaDoPedagio("Concessionaria", "Concessionaria", 110), colunaDoPedagio("Sentido", "Sentido", 80),
                 colunaDoPedagio("Km", "Km", 60, "0.000"), colunaDoPedagio("Tipo", "Tipo", 70)};
    for (int i = 0; i < 6; ++i)
        c.columns << ui::GridColumn{QLatin1String(kCategorias[i]), QStringLiteral("Categoria %1").arg(i + 1), 75, QStringLiteral("0.00")};
    c.fields = {registers::campo("CodigoDoPedagio", "Codigo"), registers::campo("Descricao", "Descricao"),
                registers::campo("Rodovia", "Rodovia"), registers::campo("Cidade", "Cidade"), registers::campo("Uf", "Uf"),
                registers::campo("Concessionaria", "Concessionaria"),
                registers::campo("Sentido", "Sentido", ui::EditKind::Combo, sentidosDoPedagio()),
                registers::campo("Km", "KM"), registers::campo("Tipo", "Tipo", ui::EditKind::Combo, tiposDoPedagio())};
    // Added last, so the base makes ordinary editors for them first; the form's constructor looks
    // them up by field name and moves them.
    for (int i = 0; i < 6; ++i)
        c.fields << ui::EditField{QLatin1String(kCategorias[i]), QStringLiteral("Categoria %1").arg(i + 1)};
    return c;
}

} // namespace

// Returns a reference to one static function, so assigning to it changes the box for all the
// screens. The optional separates two answers: cancelling gives nullopt, while accepting an empty
// box gives an empty string, which goes on to be validated.
std::function<std::optional<QString>(const QString &, const QString &, const QString &)> &TForm_Pedagio::caixaDeEntrada()
{
    static std::function<std::optional<QString>(const QString &, const QString &, const QString &)> caixa =
        [](const QString &titulo, const QString &pergunta, const QString &padrao) -> std::optional<QString> {
        QInputDialog d;
        d.setWindowTitle(titulo);
        d.setLabelText(pergunta);
        d.setTextValue(padrao);
        if (ui::runModal(d) != QDialog::Accepted)
            return std::nullopt;
        return d.textValue();
    };
    return caixa;
}

TForm_Pedagio::TForm_Pedagio(remote::ConnectionBroker *cadastro, QWidget *parent)
    : RegisterScreen(configuracaoDoPedagio(registers::conexao(cadastro, registers::Servidor::OperacionalCadastro)), parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    ClientDataSet_Pedagio = dataSet();
    // Runs when the dataset has opened, because the fields are looked up in it by name; a field
    // that isn't found is skipped.
    ClientDataSet_Pedagio->afterOpen = [](ClientDataSet &ds) {
        if (data::Field *f = ds.findField(QStringLiteral("CodigoDoPedagio")))
            f->setRequired(false);   // the server gives the code
        if (data::Field *f = ds.findField(QStringLiteral("Km")))
            f->setDisplayFormat(QStringLiteral("0.000"));
        for (const char *campo : kCategorias)
            if (data::Field *f = ds.findField(QLatin1String(campo)))
                f->setDisplayFormat(QStringLiteral("0.00"));
    };
    registers::CodigoDoServidor(this, QStringLiteral("CodigoDoPedagio"));

    auto *grupo = new QGroupBox(t(" *** Tabela de Valores ***"), editPage());
    grupo->setObjectName(QStringLiteral("GroupBox_Valores"));
    auto *fg = new QFormLayout(grupo);
    auto *form = qobject_cast<QFormLayout *>(editPage()->layout());
    for (int i = 0; i < 6 && form; ++i)
        if (QWidget *e = control(QLatin1String(kCategorias[i]))) {
            // takeRow takes the row out of the form without deleting the editor, which must
            // survive with its data binding. The old label is no longer wanted and is deleted; the
            // two layout items now belong to this code and are freed, which doesn't delete the
            // widgets they held. addRow then places the same editor in the group box with a new
            // label.
            const QFormLayout::TakeRowResult linha = form->takeRow(e);
            if (linha.labelItem && linha.labelItem->widget())
                linha.labelItem->widget()->deleteLater();
            delete linha.labelItem;
            delete linha.fieldItem;
            fg->addRow(QStringLiteral("Categoria %1").arg(i + 1), e);
        }
    auto *botoes = new QWidget(grupo);
    auto *hb = new QHBoxLayout(botoes);
    hb->setContentsMargins(0, 0, 0, 0);
    Button_ValorUnico = registers::novoBotao(botoes, "Button_ValorUnico", QStringLiteral("Valor Unico"),
                                             QStringLiteral("Cadastrar um Valor Unico para todas as Categorias"));
    Button_ValorEixo = registers::novoBotao(botoes, "Button_ValorEixo", QStringLiteral("Valor Eixo"),
                                            QStringLiteral("Cadastrar um Valor por Eixo"));
    hb->addWidget(Button_ValorUnico);
    hb->addWidget(Button_ValorEixo);
    fg->addRow(QString(), botoes);
    // Added after the moves, so the group stands below the editors that remain in the form.
    if (form)
        form->addRow(QString(), grupo);
    connect(Button_ValorUnico, &QPushButton::clicked, this, &TForm_Pedagio::ValorUnico);
    connect(Button_ValorEixo, &QPushButton::clicked, this, &TForm_Pedagio::ValorEixo);

    // Starting values of a new plaza. The cursor goes to the description, since the code comes
    // from the server.
    connect(this, &RegisterScreen::afterNew, this, [this] {
        ClientDataSet *ds = dataSet();
        ds->fieldByName(QStringLiteral("Tipo"))->setValue(QStringLiteral("ESTADUAL"));
        ds->fieldByName(QStringLiteral("Sentido"))->setValue(QStringLiteral("IDA"));
        ds->fieldByName(QStringLiteral("Concessionaria"))->setValue(QStringLiteral("SEM"));
        if (QWidget *w = control(QStringLiteral("Descricao")))
            w->setFocus();
    });
    setFirstEdit(control(QStringLiteral("Descricao")));
}

void TForm_Pedagio::ValorUnico() { aplicaValor(QStringLiteral("Digite o Valor Unico"), false); }
void TForm_Pedagio::ValorEixo() { aplicaValor(QStringLiteral("Digite o Valor por Eixo"), true); }

// Asks and validates before touching the dataset, so a cancelled box or an invalid number changes
// nothing. porEixo selects how valoresDasCategorias spreads the number.
void TForm_Pedagio::aplicaValor(const QString &pergunta, bool porEixo)
{
    ClientDataSet *ds = dataSet();
    // Needs a record to write to. An empty dataset is accepted while editing, which covers the
    // first plaza being typed in.
    if (!ds->active() || (ds->isEmpty() && !ds->isEditing()))
        return;
    const std::optional<QString> digitado = caixaDeEntrada()(QStringLiteral("Carrovelox"), pergunta, QStringLiteral("0,00"));
    if (!digitado)
        return;   // a cancelled box leaves the plaza as it was
    const auto valores = valoresDasCategorias(*digitado, porEixo ? ModoDoValor::PorEixo : ModoDoValor::Unico);
    if (!valores) {
        ui::showMessage(QLatin1String(MsgValorInvalido));
        return;
    }
    try {
        // What the page's controls hold is committed before the new values are written, so the six
        // writes come last. A record that was just being viewed is put into edit mode first.
        ui::commitDataControls(editPage());
        if (!ds->isEditing())
            ds->edit();
        for (int i = 0; i < 6; ++i)
            ds->fieldByName(QLatin1String(kCategorias[i]))->setValue((*valores)[i]);
    } catch (const std::exception &e) {
        // Leaves before confirmar, which is reached when all six values were written.
        ui::showMessage(QString::fromUtf8(e.what()));
        return;
    }
    confirmar();
}

// The factory passes no connection; registers::conexao receives the null together with
// OperacionalCadastro, as the constructor does for any caller.
void registraTelaPedagio()
{
    ui::registerScreen(QStringLiteral("TForm_Pedagio"), [] { return new TForm_Pedagio; });
}

} // namespace cv::contracts::carriers
