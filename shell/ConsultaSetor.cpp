/*
 * Searches sectors by name, city or kind and returns the chosen one as a fixed-width text of 15
 * characters. SelecionaSetor shows the one kept dialog; Button_PesquisarClick turns the choice and
 * the typed text into a condition, opens the query and enables OK when rows came back. After OK,
 * escolhido builds the answer from the dataset's current row, which is still open once the dialog
 * has closed.
 */
#include "shell/ConsultaSetor.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/ModalRunner.h"
#include "shell/Conexao.h"
#include "shell/ConsultaComum.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace cv::shell {

namespace {

// The sector's own city code travels beside the city table's, which is missing when the city is.
constexpr auto SetoresDaConsulta =
    "select Cidade.CodigoDaCidade, Setor.TipoDeSetor, Setor.CodigoDoSetor, Setor.Bairro, Cidade.Cidade, "
    "Setor.CodigoDaCidade as CidadeDoSetor From SETOR left join CIDADE on (CIDADE.CodigoDaCidade = SETOR.CodigoDaCidade) where ";

// Gives exactly largura characters whatever the field holds: "12" at width 6 becomes "12" and four
// blanks, a longer value is cut, and a field that is not in the dataset gives blanks only. The
// fixed positions in escolhido rest on this.
QString campoDoSetor(const data::ClientDataSet *ds, const char *nome, int largura)
{
    const auto *f = ds->findField(QLatin1String(nome));
    return (f ? f->asString().trimmed() : QString()).leftJustified(largura, u' ', true);
}

} // namespace

TForm_ConsultaSetor::TForm_ConsultaSetor(remote::ConnectionBroker *operacional, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form_ConsultaSetor"));
    setWindowTitle(QStringLiteral("Consulta de Setores"));
    // The flag is added to the existing ones, which keeps the window a dialog while its frame and
    // title bar go; the label at the top shows the title instead.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    ClientDataSet_Setor = new data::ClientDataSet(this);
    ClientDataSet_Setor->setRemoteServer(brokerDaTela(operacional, QStringLiteral("Operacional")));
    ClientDataSet_Setor->setProviderName(QStringLiteral("DataSetProvider_Geral"));

    auto *raiz = new QVBoxLayout(this);
    raiz->addWidget(new QLabel(QStringLiteral("Consulta de Setores"), this));
    DBGrid_Setor = CriaGradeConsulta(this, ClientDataSet_Setor,
                                     {{QStringLiteral("CodigoDoSetor"), QStringLiteral("Setor"), 70, {}},
                                      {QStringLiteral("Bairro"), QStringLiteral("Nome do Setor"), 280, {}},
                                      {QStringLiteral("Cidade"), QStringLiteral("Cidade"), 180, {}}},
                                     QStringLiteral("DBGrid_Setor"));
    raiz->addWidget(DBGrid_Setor, 1);
    auto *painel = new QHBoxLayout;
    painel->addWidget(new QLabel(QStringLiteral("Consultar por:"), this));
    ComboBox_ConsultarPor = new QComboBox(this);
    ComboBox_ConsultarPor->setObjectName(QStringLiteral("ComboBox_ConsultarPor"));
    ComboBox_ConsultarPor->addItems({QStringLiteral("BAIRRO"), QStringLiteral("CIDADE"), QStringLiteral("GEOMAPAS"), QStringLiteral("CLIENTES")});
    // The dialog starts with no choice made, and Button_PesquisarClick then has no condition to
    // build.
    ComboBox_ConsultarPor->setCurrentIndex(-1);
    painel->addWidget(ComboBox_ConsultarPor);
    // The local variable is needed because Edit_Texto is declared as a plain QLineEdit, through
    // which setUpperCase cannot be reached.
    auto *texto = new ui::MaskEdit(this);
    texto->setUpperCase(true);
    Edit_Texto = texto;
    Edit_Texto->setObjectName(QStringLiteral("Edit_Texto"));
    painel->addWidget(Edit_Texto, 1);
    Button_Pesquisar = new QPushButton(QStringLiteral("Pesquisar"), this);
    Button_Pesquisar->setObjectName(QStringLiteral("Button_Pesquisar"));
    painel->addWidget(Button_Pesquisar);
    raiz->addLayout(painel);
    raiz->addLayout(LinhaOkCancelar(this, Button_OK, Button_Cancelar));

    // GEOMAPAS selects by kind alone, so the text field is hidden while it is chosen and comes
    // back with any other item.
    connect(ComboBox_ConsultarPor, &QComboBox::currentTextChanged, this,
            [this](const QString &item) { Edit_Texto->setVisible(item != QLatin1String("GEOMAPAS")); });
    connect(Button_Pesquisar, &QPushButton::clicked, this, &TForm_ConsultaSetor::Button_PesquisarClick);
    InstalaTeclasDeConsulta(this, ClientDataSet_Setor, Qt::Key_F9, Qt::Key_F10);
    resize(620, 400);
}

void TForm_ConsultaSetor::Button_PesquisarClick()
{
    data::ClientDataSet *ds = ClientDataSet_Setor;
    const QString item = ComboBox_ConsultarPor->currentText();
    const QString texto = Edit_Texto->text().trimmed().toUpper();
    QString condicao, valor;
    // A blank text gives the pattern "%", so the search then returns every sector that has a name.
    if (item == QLatin1String("BAIRRO")) {
        condicao = QStringLiteral(" Setor.Bairro like :P0") + QLatin1String(ClausulaEscape);
        valor = EscapaLike(texto) + u'%';
    } else if (item == QLatin1String("CIDADE")) {
        // The condition is on the joined table: a sector whose city is missing from CIDADE has
        // null there and never matches. The other choices still list it, with an empty city
        // column.
        condicao = QStringLiteral(" Cidade.Cidade like :P0") + QLatin1String(ClausulaEscape);
        valor = EscapaLike(texto) + u'%';
    } else if (item == QLatin1String("GEOMAPAS") || item == QLatin1String("CLIENTES")) {
        // Both of these choices compare the kind with a fixed code, and the typed text plays no
        // part.
        condicao = QStringLiteral(" Setor.TipoDeSetor = :P0 ");
        valor = item == QLatin1String("GEOMAPAS") ? QStringLiteral("GEO") : QStringLiteral("CLI");
    }
    bool achou;
    if (condicao.isEmpty()) {
        // nothing chosen: the previous query again, when there was one
        if (ds->commandText().isEmpty())
            return;
        ds->close();
        achou = AbreComEspera(*ds, QString());
    } else {
        // SetoresDaConsulta ends in "where ", so it is valid only with a condition after it. Each
        // condition above uses the one parameter P0, which is why a single entry serves them all.
        achou = AbreConsulta(*ds, QLatin1String(SetoresDaConsulta) + condicao, {{QStringLiteral("P0"), valor}});
        // After a failed open the dataset is closed, and isEmpty is not asked. An empty result
        // shows no message here; OK is just disabled.
        achou = achou && !ds->isEmpty();
    }
    Button_OK->setEnabled(achou);
    if (achou)
        DBGrid_Setor->setFocus();
}

QString TForm_ConsultaSetor::escolhido() const
{
    const data::ClientDataSet *ds = ClientDataSet_Setor;
    if (!ds->active() || ds->isEmpty())
        return {};
    // a sector whose city is missing from CIDADE still answers its own city code: callers cut
    // the kind at characters 13 to 15
    QString cidade = campoDoSetor(ds, "CodigoDaCidade", 6);
    // The value is always six characters long, so it has to be trimmed before the test; a plain
    // isEmpty would never be true.
    if (cidade.trimmed().isEmpty())
        cidade = campoDoSetor(ds, "CidadeDoSetor", 6);
    // Sector 12 of city 345 and kind GEO gives "12    345   GEO": characters 1 to 6, 7 to 12 and
    // 13 to 15. Callers cut by position, so changing a width here breaks them.
    return campoDoSetor(ds, "CodigoDoSetor", 6) + cidade + campoDoSetor(ds, "TipoDeSetor", 3);
}

TForm_ConsultaSetor *TForm_ConsultaSetor::instancia(remote::ConnectionBroker *operacional)
{
    // The broker passed in counts only when the dialog is built; while that dialog exists, later
    // calls get it back and their argument is ignored.
    static QPointer<TForm_ConsultaSetor> form;
    if (!form)
        form = new TForm_ConsultaSetor(operacional);
    return form;
}

QString SelecionaSetor(remote::ConnectionBroker *operacional)
{
    TForm_ConsultaSetor *dlg = TForm_ConsultaSetor::instancia(operacional);
    // Any close other than OK gives an empty text, even though the kept dialog may still have a
    // current row.
    if (ui::runModal(*dlg) != QDialog::Accepted)
        return {};
    return dlg->escolhido();
}

} // namespace cv::shell
