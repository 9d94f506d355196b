/*
 * Searches the street file by postal code or by the beginning of a street name and lists the
 * matches in one grid. The constructor binds the grid to the dataset and connects both the text
 * box and the button to Button_PesquisarClick, which chooses the statement from the combo box and
 * replaces the rows shown.
 */
#include "loads/sectors/Geomapas.h"

#include "loads/sectors/Consultas.h"
#include "loads/sectors/TeclasDaConsulta.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "shell/Conexao.h"
#include "shell/ConsultaComum.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace cv::loads::sectors {

TForm_Geomapas::TForm_Geomapas(remote::ConnectionBroker *operacional, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form_Geomapas"));
    setWindowTitle(QStringLiteral("Consulta Cadastro Geomapas"));
    // The window frees itself on closing, together with its dataset, so it must live on the heap.
    setAttribute(Qt::WA_DeleteOnClose);
    ClientDataSet_Logra = new data::ClientDataSet(this);
    ClientDataSet_Logra->setObjectName(QStringLiteral("ClientDataSet_Logra"));
    ClientDataSet_Logra->setRemoteServer(shell::brokerDaTela(operacional, QStringLiteral("Operacional")));
    ClientDataSet_Logra->setProviderName(QStringLiteral("DataSetProvider_Geral"));

    auto *raiz = new QVBoxLayout(this);
    // RefGeo is shown under the caption Setor; the first text of each entry is the field name in
    // the statement and must match it.
    DBGrid_Logra = shell::CriaGradeConsulta(this, ClientDataSet_Logra,
                                            {{QStringLiteral("Tipo"), QStringLiteral("Tipo"), 50, {}},
                                             {QStringLiteral("Nome"), QStringLiteral("Nome"), 280, {}},
                                             {QStringLiteral("Cep"), QStringLiteral("Cep"), 80, {}},
                                             {QStringLiteral("RefGeo"), QStringLiteral("Setor"), 90, {}},
                                             {QStringLiteral("Municipio"), QStringLiteral("Municipio"), 180, {}}},
                                            QStringLiteral("DBGrid_Logra"));
    raiz->addWidget(DBGrid_Logra, 1);
    auto *painel = new QHBoxLayout;
    painel->addWidget(new QLabel(QStringLiteral("Consultar Por:"), this));
    ComboBox_ConsultarPor = new QComboBox(this);
    ComboBox_ConsultarPor->setObjectName(QStringLiteral("ComboBox_ConsultarPor"));
    ComboBox_ConsultarPor->addItems({QStringLiteral("Cep"), QStringLiteral("Rua")});
    ComboBox_ConsultarPor->setCurrentText(QStringLiteral("Rua"));
    painel->addWidget(ComboBox_ConsultarPor);
    // The member is declared as a QLineEdit, so the upper-case setting is made through this local
    // pointer of the concrete type before it is stored.
    auto *texto = new ui::MaskEdit(this);
    texto->setUpperCase(true);
    Edit_Texto = texto;
    Edit_Texto->setObjectName(QStringLiteral("Edit_Texto"));
    painel->addWidget(Edit_Texto, 1);
    Button_Pesquisar = new QPushButton(QStringLiteral("Pesquisar"), this);
    Button_Pesquisar->setObjectName(QStringLiteral("Button_Pesquisar"));
    painel->addWidget(Button_Pesquisar);
    raiz->addLayout(painel);

    // editingFinished comes on Return and also when the box loses focus. The test keeps a user who
    // merely tabs through an empty box from starting a query; the button has no such test.
    connect(Edit_Texto, &QLineEdit::editingFinished, this, [this] {
        if (!Edit_Texto->text().trimmed().isEmpty())
            Button_PesquisarClick();
    });
    connect(Button_Pesquisar, &QPushButton::clicked, this, &TForm_Geomapas::Button_PesquisarClick);
    setMinimumSize(760, 460);
}

// A code must match exactly, while a name matches by prefix: "PAULISTA" is sent as "PAULISTA%".
// With the box empty, the button's name search sends "%" and lists every named street.
void TForm_Geomapas::Button_PesquisarClick()
{
    const QString texto = Edit_Texto->text().trimmed();
    // The choice is recognised by the item's text, so renaming "Cep" in the combo box without
    // changing it here would turn code searches into name searches.
    const bool porCep = ComboBox_ConsultarPor->currentText() == QLatin1String("Cep");
    const bool aberto = shell::AbreConsulta(*ClientDataSet_Logra,
                                            QLatin1String(porCep ? consulta::RuasGeomapasPorCep : consulta::RuasGeomapasPorNome),
                                            {{QStringLiteral("P0"), porCep ? texto : shell::EscapaLike(texto) + u'%'}},
                                            QStringLiteral("Aguarde! Pesquisando Ruas"));
    // The not-found message needs a query that opened; a failed one says nothing about whether the
    // street exists.
    if (aberto && ClientDataSet_Logra->isEmpty())
        ui::showMessage(QString::fromUtf8("Registro não encontrato"));
}

// This screen hands its dataset and the keys F10 and F11 to teclaDaConsulta, where the other two
// pass null and zeros. Events it does not take go on to the base class.
void TForm_Geomapas::keyPressEvent(QKeyEvent *e)
{
    if (!teclaDaConsulta(this, e, ClientDataSet_Logra, Qt::Key_F10, Qt::Key_F11))
        QWidget::keyPressEvent(e);
}

} // namespace cv::loads::sectors
