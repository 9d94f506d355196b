/*
 * Searches cities by state or by name and leaves the choice as the current row of a dataset it
 * does not own. Both Ok buttons build a query with a single parameter and hand it to reabre, which
 * replaces the dataset's command and reopens it; the grid is built on that same dataset. The
 * approach box builds no query and looks for a row in what is already open. Accepting just closes
 * the dialog, so the result is whatever row is current then.
 */
#include "shell/ConsultaCidade.h"

#include "platform/data/ClientDataSet.h"
#include "platform/ui/MessageSink.h"
#include "shell/ConsultaComum.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableView>
#include <QVBoxLayout>

namespace cv::shell {

TForm_ConsultaCidade::TForm_ConsultaCidade(data::ClientDataSet *cidades, QWidget *parent)
    : QDialog(parent), ClientDataSet_Cidade(cidades)
{
    setObjectName(QStringLiteral("Form_ConsultaCidade"));
    setWindowTitle(QStringLiteral("Consultar Cidades"));
    auto *raiz = new QVBoxLayout(this);
    auto *g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Pesquisar Por:")), 0, 0);
    RadioButton_Uf = new QRadioButton(QStringLiteral("UF"));
    RadioButton_Uf->setChecked(true);
    RadioButton_Cidade = new QRadioButton(QStringLiteral("CIDADE"));
    Edit_Uf = new QLineEdit(QStringLiteral("SP"));
    Edit_Uf->setMaxLength(2);
    Button_OkUf = new QPushButton(QStringLiteral("Ok"));
    Edit_Cidade = new QLineEdit;
    CheckBox_QualquerPosicao = new QCheckBox(QStringLiteral("Pesquisar em qualquer posição"));
    Button_OkCidade = new QPushButton(QStringLiteral("Ok"));
    g->addWidget(RadioButton_Uf, 1, 0);
    g->addWidget(Edit_Uf, 1, 1);
    g->addWidget(Button_OkUf, 1, 2);
    g->addWidget(RadioButton_Cidade, 2, 0);
    g->addWidget(Edit_Cidade, 2, 1);
    g->addWidget(Button_OkCidade, 2, 2);
    g->addWidget(CheckBox_QualquerPosicao, 3, 1);
    raiz->addLayout(g);
    auto *aprox = new QHBoxLayout;
    aprox->addWidget(new QLabel(QStringLiteral("Aproximar da cidade")));
    Edit_Aproximar = new QLineEdit;
    aprox->addWidget(Edit_Aproximar, 1);
    raiz->addLayout(aprox);
    DBGrid_Cidade = CriaGradeConsulta(this, ClientDataSet_Cidade,
                                      {{QStringLiteral("CodigoDaCidade"), QStringLiteral("Código"), 70, {}},
                                       {QStringLiteral("Uf"), {}, 30, {}},
                                       {QStringLiteral("Cidade"), {}, 260, {}}},
                                      QStringLiteral("DBGrid_Cidade"));
    raiz->addWidget(DBGrid_Cidade, 1);
    Button_AceitarCidade = new QPushButton(QStringLiteral("Aceitar Cidade"));
    raiz->addWidget(Button_AceitarCidade, 0, Qt::AlignRight);

    auto modo = [this] {
        const bool uf = RadioButton_Uf->isChecked();
        Edit_Uf->setEnabled(uf);
        Button_OkUf->setEnabled(uf);
        Edit_Cidade->setEnabled(!uf);
        Button_OkCidade->setEnabled(!uf);
        CheckBox_QualquerPosicao->setEnabled(!uf);
    };
    // The two radio buttons exclude each other, so a click that changes the choice toggles
    // RadioButton_Uf either way and one connection is enough.
    connect(RadioButton_Uf, &QRadioButton::toggled, this, modo);
    // setChecked above ran before the connection existed, so the starting state has to be applied
    // by hand.
    modo();
    connect(Button_OkUf, &QPushButton::clicked, this, [this] { Button_OkUfClick(); });
    connect(Button_OkCidade, &QPushButton::clicked, this, [this] { Button_OkCidadeClick(); });
    connect(Edit_Aproximar, &QLineEdit::textChanged, this, [this] { Edit_AproximarChange(); });
    connect(Button_AceitarCidade, &QPushButton::clicked, this, &QDialog::accept);
    connect(DBGrid_Cidade, &QTableView::activated, this, &QDialog::accept);
    InstalaTeclasDeConsulta(this, ClientDataSet_Cidade, Qt::Key_F10, Qt::Key_F11);
    resize(460, 440);
}

void TForm_ConsultaCidade::showEvent(QShowEvent *e)
{
    // The base class goes first because it positions the dialog; the vertical position is then
    // replaced and x is kept. With a usable area starting at y = 40, the dialog lands at y = 112.
    QDialog::showEvent(e);
    if (QScreen *s = screen())
        move(x(), s->availableGeometry().top() + 72);
}

void TForm_ConsultaCidade::reabre(const QString &sql, const QString &valor)
{
    ClientDataSet_Cidade->close();
    ClientDataSet_Cidade->params().clear();
    // The parameter list was just emptied, so setting the text has to bring its parameter back
    // before first() is used. `sql` must therefore contain one.
    ClientDataSet_Cidade->setCommandText(sql);
    ClientDataSet_Cidade->params().first().value = valor;
    // A false result alone does not mean an empty search: the dataset must also be active, so an
    // opening that failed is not reported as a city not found.
    if (!AbreComEspera(*ClientDataSet_Cidade, QString()) && ClientDataSet_Cidade->active())
        ui::showMessage(QStringLiteral("Cidade não encontrada"));
}

void TForm_ConsultaCidade::Button_OkUfClick()
{
    reabre(QStringLiteral("Select CodigoDaCidade, Uf, Cidade From CIDADE where Uf=:P0"), Edit_Uf->text().trimmed().toUpper());
}

void TForm_ConsultaCidade::Button_OkCidadeClick()
{
    // Escaping comes before a wildcard is added, so a % typed by the user is searched as itself.
    // It belongs together with the ESCAPE clause appended to the query.
    const QString texto = EscapaLike(Edit_Cidade->text().trimmed().toUpper());
    reabre(QStringLiteral("Select CodigoDaCidade, Uf, Cidade From CIDADE where Cidade Like :P0") + QLatin1String(ClausulaEscape),
           CheckBox_QualquerPosicao->isChecked() ? texto + u'%' : texto);
}

void TForm_ConsultaCidade::Edit_AproximarChange()
{
    const QString texto = Edit_Aproximar->text().trimmed();
    if (texto.isEmpty() || !ClientDataSet_Cidade->active())
        return;
    // Runs on each change of the text: "cam" can stop at "CAMPINAS", ignoring case. A miss brings
    // no message.
    ClientDataSet_Cidade->locate(QStringLiteral("Cidade"), texto,
                                 data::LocateOptions(data::LocateOption::CaseInsensitive) | data::LocateOption::PartialKey);
}

} // namespace cv::shell
