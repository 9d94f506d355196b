/*
 * Builds the criteria screen for a client's movement and runs its two steps. Pesquisar loads
 * matching clients into the grid; Imprimir takes the dataset's current client, queries the
 * movement, and sends the rows first to a print job and then to a text file. SQL, report layout
 * and file lines come from the functions of MovimentoCliente.h, so what stays here is widgets,
 * messages and the order of the steps. Imprimir depends on a search having filled
 * ClientDataSet_Cliente, which is why its button starts disabled.
 */
#include "billing/relatorios/MovCliente.h"

#include "billing/relatorios/MovimentoCliente.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/TextJob.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/EditMask.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "registers/Comum.h"
#include "shell/Conexao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace cv::billing::relatorios {

// A null broker falls back to the application's shared ConnectionBroker_Faturamento, so the screen
// can be opened without arguments. Both datasets created below use whichever broker was picked.
TForm_MovCliente::TForm_MovCliente(remote::ConnectionBroker *faturamento, QWidget *parent)
    : shell::TelaDeRelatorio(QStringLiteral("Form_MovCliente"), QStringLiteral("Movimento Cliente"), parent, {}, QStringLiteral("Imprimir")),
      m_faturamento(faturamento ? faturamento : shell::dmConexao().ConnectionBroker_Faturamento)
{
    ComboBox_Situacao = new QComboBox(this);
    ComboBox_Situacao->setObjectName(QStringLiteral("ComboBox_Situacao"));
    // These texts are more than captions: Imprimir passes currentText() to
    // situacaoDoMovimentoAceita and selecaoDoMovimento, which compare them letter for letter.
    // Rewording an item means changing those comparisons too.
    ComboBox_Situacao->addItems({QStringLiteral("Remetente"), QStringLiteral("Destinatario"), QStringLiteral("Ambos"),
                                 QStringLiteral("Responsavel Pelo Frete")});
    DateTimePicker_Inicial = novaData("DateTimePicker_Inicial");
    DateTimePicker_Final = novaData("DateTimePicker_Final");
    ComboBox_CifFob = new QComboBox(this);
    ComboBox_CifFob->setObjectName(QStringLiteral("ComboBox_CifFob"));
    // The blank first item means no CIF/FOB restriction, since selecaoDoMovimento adds that clause
    // just for a non-empty text.
    ComboBox_CifFob->addItems({QString(), QStringLiteral("CIF"), QStringLiteral("FOB")});
    ComboBox_Pesquisar = new QComboBox(this);
    ComboBox_Pesquisar->setObjectName(QStringLiteral("ComboBox_Pesquisar"));
    // The order must follow the enum PesquisaDoCliente, because the index is cast to it: 0
    // RazaoSocial, 1 Fantasia, 2 Cnpj. An item inserted in the middle would run the wrong search.
    ComboBox_Pesquisar->addItems({QString::fromUtf8("Razão Social"), QStringLiteral("Fantasia"), QStringLiteral("Cnpj")});
    Edit_Pesquisa = new ui::MaskEdit(this);
    Edit_Pesquisa->setObjectName(QStringLiteral("Edit_Pesquisa"));
    Button_Pesquisar = new QPushButton(QStringLiteral("Pesquisar"), this);
    Button_Pesquisar->setObjectName(QStringLiteral("Button_Pesquisar"));
    CheckBox_BaseCnpj = new QCheckBox(QStringLiteral("Usar Base Cnpj"), this);
    CheckBox_BaseCnpj->setObjectName(QStringLiteral("CheckBox_BaseCnpj"));
    CheckBox_BaseCnpj->setVisible(false);
    criterios()->addRow(QStringLiteral("Situacao"), ComboBox_Situacao);
    auto *periodo = new QHBoxLayout;
    periodo->addWidget(DateTimePicker_Inicial);
    periodo->addWidget(new QLabel(QStringLiteral("Final"), this));
    periodo->addWidget(DateTimePicker_Final);
    periodo->addStretch(1);
    criterios()->addRow(QStringLiteral("Incial"), periodo);
    criterios()->addRow(QStringLiteral("CIF/FOB"), ComboBox_CifFob);
    auto *busca = new QHBoxLayout;
    busca->addWidget(ComboBox_Pesquisar);
    busca->addWidget(Edit_Pesquisa, 1);
    busca->addWidget(Button_Pesquisar);
    busca->addWidget(CheckBox_BaseCnpj);
    criterios()->addRow(QStringLiteral("Pesquisar"), busca);
    const QString geral = QStringLiteral("DataSetProvider_Geral");
    // Neither dataset gets its SQL here; Pesquisar and Imprimir hand the statement and its
    // parameters to abre on each run.
    ClientDataSet_Cliente = registers::novoDataSet(this, "ClientDataSet_Cliente", m_faturamento, geral);
    ClientDataSet_Filtro = registers::novoDataSet(this, "ClientDataSet_Filtro", m_faturamento, geral);
    DBGrid_Cliente = registers::novaGrade(this, "DBGrid_Cliente", ClientDataSet_Cliente,
                                          {{QStringLiteral("Cnpj"), QStringLiteral("Cnpj"), 130, {}},
                                           {QStringLiteral("Fantasia"), QStringLiteral("Fantasia"), 140, {}},
                                           {QStringLiteral("RazaoSocial"), QString::fromUtf8("Razão Social"), 240, {}},
                                           {QStringLiteral("Cidade"), QStringLiteral("Cidade"), 120, {}},
                                           {QStringLiteral("Uf"), QStringLiteral("UF"), 40, {}}});
    DBGrid_Cliente->setMinimumHeight(180);
    criterios()->addRow(DBGrid_Cliente);
    BitBtn_Imprimir->setEnabled(false);
    BitBtn_Fechar->setText(QStringLiteral("Fechar"));
    connect(Button_Pesquisar, &QPushButton::clicked, this, &TForm_MovCliente::Pesquisar);
    connect(ComboBox_Pesquisar, &QComboBox::currentIndexChanged, this, &TForm_MovCliente::ComboBox_PesquisarChange);
    nomeDoArquivo = [this] {
        QFileDialog d(this, QStringLiteral("Movimento Cliente"));
        d.setAcceptMode(QFileDialog::AcceptSave);
        d.setNameFilter(QStringLiteral("Arquivo texto (*.txt)"));
        // The list is tested before first() is called, because first() on an empty QList is
        // invalid.
        if (ui::runModal(d) != QDialog::Accepted || d.selectedFiles().isEmpty())
            return QString();
        return d.selectedFiles().first();
    };
}

// Prepares the search field for the chosen kind. Clearing comes before the mask change, so text
// typed as a name is not carried into the CNPJ mask; the name searches get an empty mask.
void TForm_MovCliente::ComboBox_PesquisarChange()
{
    Edit_Pesquisa->clear();
    const bool cnpj = ComboBox_Pesquisar->currentIndex() == int(PesquisaDoCliente::Cnpj);
    Edit_Pesquisa->setEditMask(cnpj ? QLatin1String(ui::masks::Cnpj) : QString());
    if (cnpj)
        CheckBox_BaseCnpj->setVisible(true);
}

void TForm_MovCliente::Pesquisar()
{
    const auto tipo = PesquisaDoCliente(ComboBox_Pesquisar->currentIndex());
    const Selecao s = selecaoDosClientes(tipo, Edit_Pesquisa->value(), CheckBox_BaseCnpj->isChecked());
    // The base option also matters to Imprimir, which applies it to the movement query whichever
    // search found the client, so it is shown after a name search too.
    CheckBox_BaseCnpj->setVisible(true);
    if (!abre(ClientDataSet_Cliente, s.sql, s.params, QStringLiteral("Aguarde! Pesquisando Clientes")))
        return;
    const bool achou = !ClientDataSet_Cliente->isEmpty();
    // Set in both directions: a search that finds nothing also disables the button an earlier
    // search had enabled.
    BitBtn_Imprimir->setEnabled(achou);
    if (!achou)
        ui::showMessage(QString::fromUtf8("Cliente não encontrado"));
}

void TForm_MovCliente::Imprimir()
{
    // The method is public and can be called without the button, so the reads of the current
    // client below need their own guard.
    if (ClientDataSet_Cliente->isEmpty())
        return;
    if (!situacaoDoMovimentoAceita(ComboBox_Situacao->currentText())) {
        ui::showMessage(QString::fromUtf8("Opção de Filtro Invalida para Arquivo Thyssen"));
        return;
    }
    CriteriosDoMovimento c;
    c.situacao = ComboBox_Situacao->currentText();
    c.inicio = DateTimePicker_Inicial->date();
    c.fim = DateTimePicker_Final->date();
    c.cifFob = ComboBox_CifFob->currentText();
    // The CNPJ comes from the dataset's current record, not from the search field, which may hold
    // part of a name.
    c.cnpj = ClientDataSet_Cliente->fieldByName(QStringLiteral("Cnpj"))->asString();
    c.usarBaseCnpj = CheckBox_BaseCnpj->isChecked();
    const QString razao = ClientDataSet_Cliente->fieldByName(QStringLiteral("RazaoSocial"))->asString();
    const Selecao s = selecaoDoMovimento(c);
    if (!abre(ClientDataSet_Filtro, s.sql, s.params, QStringLiteral("Aguarde! Pesquisando Movimento")))
        return;
    if (ClientDataSet_Filtro->isEmpty()) {
        semResultado(QStringLiteral("Sem movimento"));
        return;
    }
    // The same packet feeds the report and the file, so both are built from the same rows.
    const data::DataPacket linhas = ClientDataSet_Filtro->data();
    print::TextJob job(folhaDoMovimento());
    job.open();
    // When setup() returns false the job is abandoned without printing, but the method goes on, so
    // the text file can still be saved.
    if (job.setup()) {
        imprimeMovimento(job, linhas, c, razao, QDate::currentDate());
        job.close();
    } else {
        job.abandon();
    }
    // An unset function and a cancelled dialog both give an empty name, which ends the run quietly
    // with no file.
    const QString nome = nomeDoArquivo ? nomeDoArquivo() : QString();
    if (nome.isEmpty())
        return;
    // An empty result means the file was written; anything else leads to the failure message.
    if (!text::writeTextFile(nome, linhasDoArquivoDoMovimento(linhas, c, razao), opcoesDoArquivoDoMovimento()).isEmpty()) {
        ui::showMessage(QString::fromUtf8("Não foi possível gravar o arquivo ") + nome);
        return;
    }
    ui::showMessage(QString::fromUtf8("Arquivo de exportação gerado: ") + nome);
}

} // namespace cv::billing::relatorios
