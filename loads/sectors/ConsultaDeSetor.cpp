/*
 * Finds delivery sectors by code or by part of the name and shows, for the selected one, the
 * groups and the clients tied to it. Button_OKClick builds the condition and fills the upper grid;
 * each change of row there runs mostraDoSetor, which refills the two lower grids by the sector's
 * key. The three data sets share one broker, and the lower two hold rows only while the upper one
 * has a current sector. Function keys go first to the helper shared by the consultation screens.
 */
#include "loads/sectors/ConsultaDeSetor.h"

#include "loads/sectors/Consultas.h"
#include "loads/sectors/TeclasDaConsulta.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/ConsultaComum.h"
#include "shell/Formatacao.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace cv::loads::sectors {

namespace {

// The sector with its kind in words, as the grid shows it; "Filial" empty counts as none.
constexpr auto SetoresDaConsulta =
    "Select Se.*, Cid.Uf, Cid.Cidade, Case Se.TipoDeSetor When 'GEO' Then 'Geomapas' When 'BAI' Then 'Bairro' When 'CID' Then 'Cidade' "
    "When 'CLI' Then 'Cliente' Else '' End as TipoPorExtenso from SETOR Se Left Join CIDADE Cid on (Se.CodigoDaCidade=Cid.CodigoDaCidade) "
    "where (Se.Filial is null or Se.Filial='' or Se.Filial=:Filial) and ";

} // namespace

TForm_ConsultaDeSetor::TForm_ConsultaDeSetor(remote::ConnectionBroker *operacional, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form_ConsultaDeSetor"));
    setWindowTitle(QStringLiteral("Consulta de Setores"));
    // The form deletes itself when closed, so it has to be created with new, and a caller must not
    // use its pointer after that.
    setAttribute(Qt::WA_DeleteOnClose);
    remote::ConnectionBroker *broker = shell::brokerDaTela(operacional, QStringLiteral("Operacional"));
    // The data sets are children of the form and are freed with it. The object name is the one the
    // data set can be looked up by.
    auto novo = [this, broker](const char *nome, const char *provider) {
        auto *ds = new data::ClientDataSet(this);
        ds->setObjectName(QLatin1String(nome));
        ds->setRemoteServer(broker);
        ds->setProviderName(QLatin1String(provider));
        return ds;
    };
    ClientDataSet_Setor = novo("ClientDataSet_Setor", "DataSetProvider_Setor");
    ClientDataSet_Grupo = novo("ClientDataSet_Grupo", "DataSetProvider_Geral");
    ClientDataSet_Cliente = novo("ClientDataSet_Cliente", "DataSetProvider_Geral");

    auto *raiz = new QVBoxLayout(this);
    DBGrid_Setor = shell::CriaGradeConsulta(this, ClientDataSet_Setor,
                                            {{QStringLiteral("TipoPorExtenso"), QStringLiteral("Tipo de Setor"), 110, {}},
                                             {QStringLiteral("CodigoDoSetor"), QStringLiteral("Setor"), 70, {}},
                                             {QStringLiteral("Bairro"), QStringLiteral("Nome do Setor"), 300, {}}},
                                            QStringLiteral("DBGrid_Setor"));
    raiz->addWidget(DBGrid_Setor, 2);
    auto *detalhes = new QHBoxLayout;
    DBGrid_Grupo = shell::CriaGradeConsulta(this, ClientDataSet_Grupo,
                                            {{QStringLiteral("Sigla"), QStringLiteral("Filial"), 60, {}},
                                             {QStringLiteral("NomeDoGrupo"), QStringLiteral("Nome do Grupo"), 220, {}}},
                                            QStringLiteral("DBGrid_Grupo"));
    DBGrid_Cliente = shell::CriaGradeConsulta(this, ClientDataSet_Cliente,
                                              {{QStringLiteral("Cnpj"), QStringLiteral("Cnpj"), 130, {}},
                                               {QStringLiteral("RazaoSocial"), QStringLiteral("Nome do Cliente"), 220, {}},
                                               {QStringLiteral("EnderecoCompleto"), QString::fromUtf8("Endereço"), 300, {}}},
                                              QStringLiteral("DBGrid_Cliente"));
    detalhes->addWidget(DBGrid_Grupo, 1);
    detalhes->addWidget(DBGrid_Cliente, 2);
    raiz->addLayout(detalhes, 1);
    auto *painel = new QHBoxLayout;
    painel->addWidget(new QLabel(QStringLiteral("Consulta por"), this));
    ComboBox_ConsultaPor = new QComboBox(this);
    ComboBox_ConsultaPor->setObjectName(QStringLiteral("ComboBox_ConsultaPor"));
    // Button_OKClick compares the current text with "SETOR", so changing this label without
    // changing it there would send code searches to the name branch.
    ComboBox_ConsultaPor->addItems({QStringLiteral("SETOR"), QStringLiteral("NOME DO SETOR")});
    painel->addWidget(ComboBox_ConsultaPor);
    auto *texto = new ui::MaskEdit(this);
    // The sector names are searched in capitals, so the field turns what is typed into upper case.
    // This is set through the local pointer before the field is kept in Edit_Texto.
    texto->setUpperCase(true);
    Edit_Texto = texto;
    Edit_Texto->setObjectName(QStringLiteral("Edit_Texto"));
    painel->addWidget(Edit_Texto, 1);
    Button_OK = new QPushButton(QStringLiteral("OK"), this);
    Button_OK->setObjectName(QStringLiteral("Button_OK"));
    painel->addWidget(Button_OK);
    raiz->addLayout(painel);

    // editingFinished is sent on Enter and also when the field loses focus, so a search can start
    // without the button. Leaving the field blank does nothing, as the handler returns on an empty
    // text.
    connect(Edit_Texto, &QLineEdit::editingFinished, this, &TForm_ConsultaDeSetor::Button_OKClick);
    connect(Button_OK, &QPushButton::clicked, this, &TForm_ConsultaDeSetor::Button_OKClick);
    // Set after the grids exist. From here on, each move to another sector refreshes the groups
    // and clients without a further action by the user.
    ClientDataSet_Setor->afterScroll = [this](data::ClientDataSet &) { mostraDoSetor(); };
    setMinimumSize(860, 540);
}

void TForm_ConsultaDeSetor::Button_OKClick()
{
    // A text of blanks alone counts as empty and returns before the close below, so the last
    // result stays on the screen.
    QString texto = Edit_Texto->text().trimmed();
    if (texto.isEmpty())
        return;
    ClientDataSet_Setor->close();
    QString condicao, valor;
    if (ComboBox_ConsultaPor->currentText() == QLatin1String("SETOR")) {
        // a text that is not a number is searched as typed
        try {
            texto = shell::IncrementaComZeros(texto, 0, 6);
            Edit_Texto->setText(texto);
        } catch (const std::exception &) {
        }
        // The code must match whole, unlike the name. It was written back to the field after zeros
        // were filled in, so the user sees what was searched; if that call throws, neither the
        // text nor the field has changed.
        condicao = QStringLiteral("Se.CodigoDoSetor=:P0");
        valor = texto;
    } else {
        condicao = QStringLiteral("Se.Bairro Like :P0") + QLatin1String(shell::ClausulaEscape);
        // The wildcards are added after escaping, so a % or _ typed by the user is searched as
        // itself, which also needs the escape clause in the condition. "MOEMA" becomes "%MOEMA%"
        // and finds the name anywhere in the text.
        valor = u'%' + shell::EscapaLike(texto) + u'%';
    }
    // The fixed statement ends in "and ", so a condition must always follow it. The typed text
    // goes in as parameter P0 and never into the SQL; Filial limits the result to sectors of the
    // user's branch or of none.
    const bool aberto = shell::AbreConsulta(*ClientDataSet_Setor, QLatin1String(SetoresDaConsulta) + condicao,
                                            {{QStringLiteral("P0"), valor}, {QStringLiteral("Filial"), shell::Config().Filial}},
                                            QStringLiteral("Procurando registros..."));
    // The message is for a search that ran and found nothing; when the query did not open, the
    // user is not told that the sector does not exist.
    if (aberto && ClientDataSet_Setor->isEmpty())
        ui::showMessage(QString::fromUtf8("Setor não encontrado"));
    // Called directly as well, because after a failed or empty search the lower grids still have
    // to lose the rows of the former sector.
    mostraDoSetor();
}

// Both lower data sets are closed before the sector is looked at, so an early return leaves them
// empty instead of showing groups and clients of another sector.
void TForm_ConsultaDeSetor::mostraDoSetor()
{
    ClientDataSet_Grupo->close();
    ClientDataSet_Cliente->close();
    if (!ClientDataSet_Setor->active() || ClientDataSet_Setor->isEmpty())
        return;
    const QString chave = ClientDataSet_Setor->fieldByName(QStringLiteral("ChaveDoSetor"))->asString();
    shell::AbreConsulta(*ClientDataSet_Grupo, QLatin1String(consulta::GruposDoSetor), {{QStringLiteral("P0"), chave}});
    shell::AbreConsulta(*ClientDataSet_Cliente, QLatin1String(consulta::ClientesDoSetor), {{QStringLiteral("P0"), chave}});
}

void TForm_ConsultaDeSetor::keyPressEvent(QKeyEvent *e)
{
    // A key that the helper does not take goes on to QWidget, which lets it reach the parent;
    // without this call, unhandled keys would stop here.
    if (!teclaDaConsulta(this, e, ClientDataSet_Setor, Qt::Key_F10, Qt::Key_F11))
        QWidget::keyPressEvent(e);
}

} // namespace cv::loads::sectors
