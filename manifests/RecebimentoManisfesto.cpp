/*
 * Shows the manifest files that partners left in a folder and hands the chosen one to the server.
 * The constructor builds the window, asks the server for the branch's folder and fills the list.
 * From there CarregaArquivo turns the selected name into a data packet, checks it and fills the
 * labels, grid and totals, while Receber sends that same packet after a confirmation. The two
 * share m_viagem, the packet in memory, and m_carregado, the path it came from. They are set and
 * cleared together, so a matching path means that the packet has passed its checks.
 */
#include "manifests/RecebimentoManisfesto.h"

#include "manifests/ArquivoDeManifesto.h"
#include "manifests/ConsultasDaTroca.h"
#include "manifests/ControlesDaViagem.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataPacketXml.h"
#include "platform/os/InstallFolder.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"
#include "shell/Config.h"
#include "shell/Processa.h"

#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QShortcut>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace cv::manifests {

using data::ClientDataSet;

namespace {

const char *const MensagemArquivoInvalido = "Este arquivo pode não ser um arquivo Válido para esta Operação!";

// Reads one column of the packet's first row as trimmed text. A packet without rows or a column it
// does not have gives an empty string, so a label fed from it just stays blank.
QString textoDoPacote(const data::DataPacket &p, const char *coluna)
{
    const int i = p.indexOf(QLatin1String(coluna));
    // The emptiness test must come before rows.first(), which may not be called on an empty list.
    return p.rows.isEmpty() || i < 0 ? QString() : p.rows.first().value(i).toString().trimmed();
}

} // namespace

// Two connections are kept because the look-ups go through m_operacional, while the reception
// itself is called on m_cadastro.
TForm_RecebimentoManisfesto::TForm_RecebimentoManisfesto(remote::ConnectionBroker *operacional, remote::ConnectionBroker *cadastro,
                                                         QWidget *parent)
    : QWidget(parent), m_operacional(registers::conexao(operacional, registers::Servidor::Operacional)),
      m_cadastro(registers::conexao(cadastro, registers::Servidor::OperacionalCadastro))
{
    setObjectName(QStringLiteral("Form_RecebimentoManisfesto"));
    setWindowTitle(QString::fromUtf8("Recepção de Manifesto - Parceiros"));
    // The window deletes itself when closed, so it has to be created with new, and a pointer to it
    // must not be used after close().
    setAttribute(Qt::WA_DeleteOnClose);
    const QString geral = QStringLiteral("DataSetProvider_Geral");
    ClientDataSet_Pasta = registers::novoDataSet(this, "ClientDataSet_Pasta", m_operacional, geral);
    ClientDataSet_Filial = registers::novoDataSet(this, "ClientDataSet_Filial", m_operacional, geral);
    // This data set gets no connection or provider: its rows come out of the loaded file, through
    // setData in CarregaArquivo. It must exist before the grid below is built on it.
    ClientDataSet_VerDadosCnh = new ClientDataSet(this);
    ClientDataSet_VerDadosCnh->setObjectName(QStringLiteral("ClientDataSet_VerDadosCnh"));

    auto *raiz = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    raiz->addLayout(barra);
    BitBtn_Receber = botaoDaBarra(barra, "BitBtn_Receber", QStringLiteral("Receber o Manifesto"));
    BitBtn_Fechar = botaoDaBarra(barra, "BitBtn_Fechar", QStringLiteral("&Fechar"));
    barra->addStretch();

    auto *linhaPasta = new QHBoxLayout;
    raiz->addLayout(linhaPasta);
    linhaPasta->addWidget(new QLabel(QStringLiteral("Pasta Local"), this));
    Edit_PastaLocal = nomeado(new QLineEdit(this), "Edit_PastaLocal");
    Edit_PastaLocal->setReadOnly(true);
    linhaPasta->addWidget(Edit_PastaLocal, 1);

    auto *meio = new QHBoxLayout;
    raiz->addLayout(meio, 1);
    FileListBox_Manifesto = nomeado(new QListWidget(this), "FileListBox_Manifesto");
    FileListBox_Manifesto->setMaximumWidth(260);
    meio->addWidget(FileListBox_Manifesto);
    auto *direita = new QVBoxLayout;
    meio->addLayout(direita, 1);
    auto *dados = new QGridLayout;
    direita->addLayout(dados);
    // Each title and value pair takes two grid columns: the title goes to coluna * 2 and the value
    // to the next one. Label_Motorista, at (1, 1), has its title in column 2 and its value in
    // column 3.
    auto valor = [&](int linha, int coluna, const QString &titulo, const char *nome) {
        dados->addWidget(new QLabel(titulo, this), linha, coluna * 2);
        auto *l = nomeado(new QLabel(this), nome);
        l->setFrameShape(QFrame::StyledPanel);
        l->setMinimumWidth(110);
        dados->addWidget(l, linha, coluna * 2 + 1);
        return l;
    };
    Label_Viagem = valor(0, 0, QStringLiteral("Viagem"), "Label_Viagem");
    Label_Manifesto = valor(0, 1, QStringLiteral("Manifesto"), "Label_Manifesto");
    Label_Veiculo = valor(1, 0, QString::fromUtf8("Veículo"), "Label_Veiculo");
    Label_Motorista = valor(1, 1, QStringLiteral("Motorista"), "Label_Motorista");
    DBGrid_Conhecimentos = registers::novaGrade(this, "DBGrid_Conhecimentos", ClientDataSet_VerDadosCnh,
                                                {{QStringLiteral("Conhecimento"), QStringLiteral("Conhecimento"), 110, {}},
                                                 {QStringLiteral("FilialOrigem"), QStringLiteral("Origem"), 60, {}},
                                                 {QStringLiteral("Peso"), QStringLiteral("Peso"), 90, QStringLiteral("0.00")},
                                                 {QStringLiteral("Volumes"), QStringLiteral("Volumes"), 70, {}},
                                                 {QStringLiteral("ValorDaNota"), QStringLiteral("R$ Nota"), 100, QStringLiteral("#,##0.00")},
                                                 {QStringLiteral("FreteTotal"), QStringLiteral("R$ Frete"), 100, QStringLiteral("#,##0.00")}});
    direita->addWidget(DBGrid_Conhecimentos, 1);
    auto *totais = new QHBoxLayout;
    direita->addLayout(totais);
    auto total = [&](const QString &titulo, const char *nome) {
        totais->addWidget(new QLabel(titulo, this));
        QLabel *l = rotuloDeTotal(nome);
        l->setParent(this);
        totais->addWidget(l);
        return l;
    };
    Label_Conhecimentos = total(QStringLiteral("CTRC(s)"), "Label_Conhecimentos");
    Label_Peso = total(QStringLiteral("Peso"), "Label_Peso");
    Label_Volumes = total(QStringLiteral("Volumes"), "Label_Volumes");
    Label_ValorDaNota = total(QStringLiteral("R$ Nota"), "Label_ValorDaNota");
    Label_Frete = total(QStringLiteral("R$ Frete"), "Label_Frete");

    connect(BitBtn_Fechar, &QToolButton::clicked, this, &QWidget::close);
    connect(BitBtn_Receber, &QToolButton::clicked, this, &TForm_RecebimentoManisfesto::Receber);
    // itemClicked answers to the mouse only. Moving through the list with the arrow keys changes
    // the current row without loading it, which is why Receber compares the paths again before it
    // sends.
    connect(FileListBox_Manifesto, &QListWidget::itemClicked, this, [this] { CarregaArquivo(); });
    auto *esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Esc closes the window only while the focus is in it or in one of its children, so the key
    // stays free for the other windows of the program.
    esc->setContext(Qt::WidgetWithChildrenShortcut);
    connect(esc, &QShortcut::activated, this, &QWidget::close);

    // Opening: the branch's folder, its partner files only.
    try {
        ClientDataSet_Pasta->setCommandText(QString::fromUtf8(consulta::PastaDeRecepcao));
        ClientDataSet_Pasta->setParam("P0", QStringLiteral("OPERACIONAL"));
        ClientDataSet_Pasta->setParam("P1", QStringLiteral("MANIFESTO"));
        ClientDataSet_Pasta->setParam("P2", shell::Config().Filial);
        ClientDataSet_Pasta->open();
        // The folder is the second column of the answer, hence the test for more than one field
        // before field(1) is read.
        if (!ClientDataSet_Pasta->isEmpty() && ClientDataSet_Pasta->fieldCount() > 1)
            m_pasta = ClientDataSet_Pasta->field(1)->asString().trimmed();
    } catch (const std::exception &e) {
        // A failed look-up is shown but does not stop the window from opening: m_pasta stays empty
        // and the installation folder below takes its place.
        ui::showMessage(QString::fromUtf8(e.what()));
    }
    // Covers three cases alike: the query failed, it found no row, or the row holds a blank
    // folder.
    if (m_pasta.isEmpty())
        m_pasta = os::installFolder();
    Edit_PastaLocal->setText(QDir::toNativeSeparators(m_pasta));
    const QDir dir(m_pasta);
    // The list is read once, here, so a file that arrives later appears only when the window is
    // opened again. Symbolic links are left out and the names are sorted without regard to case.
    FileListBox_Manifesto->addItems(dir.entryList({QStringLiteral("MA*.XML")}, QDir::Files | QDir::NoSymLinks, QDir::Name | QDir::IgnoreCase));
    FileListBox_Manifesto->setFocus();
    resize(900, 560);
}

TForm_RecebimentoManisfesto::~TForm_RecebimentoManisfesto() = default;

// Builds the full path of the current row. An empty result means that nothing usable is selected,
// and both callers then return without a message.
QString TForm_RecebimentoManisfesto::arquivoSelecionado() const
{
    const QListWidgetItem *item = FileListBox_Manifesto->currentItem();
    if (!item)
        return {};
    // a name of the list, never a path: the file stays inside the folder
    const QString nome = item->text();
    // QDir::filePath returns an absolute name unchanged and keeps a leading "../", so a name
    // holding either kind of separator is refused before the path is joined.
    if (nome.contains(u'/') || nome.contains(u'\\'))
        return {};
    return QDir(m_pasta).filePath(nome);
}

// Forgets the loaded file and blanks what was shown of it. Clearing m_carregado matters most: it
// makes Receber load the file again instead of sending an earlier packet.
void TForm_RecebimentoManisfesto::limpa()
{
    m_viagem = {};
    m_carregado.clear();
    for (QLabel *l : {Label_Viagem, Label_Manifesto, Label_Veiculo, Label_Motorista})
        l->clear();
    ClientDataSet_VerDadosCnh->close();
    mostraTotais({}, Label_Conhecimentos, Label_Volumes, Label_Peso, Label_ValorDaNota, Label_Frete);
}

bool TForm_RecebimentoManisfesto::CarregaArquivo()
{
    // Cleared before anything can fail, so a rejected file never leaves the previous manifest's
    // data on the screen or in m_viagem.
    limpa();
    const QString arquivo = arquivoSelecionado();
    if (arquivo.isEmpty())
        return false;
    shell::MostraProcessa(QStringLiteral("Aguarde! Carregando o Arquivo de Manifesto..."));
    data::DataPacket viagem;
    bool valido = true;
    try {
        viagem = data::loadDataPacketXml(arquivo);
        // The file is accepted when no expected column is missing and it holds exactly one trip;
        // zero rows or two rows are refused like a file that cannot be parsed.
        valido = colunaQueFaltaNoArquivo(viagem).isEmpty() && viagem.rows.size() == 1;
    } catch (const data::DataPacketXmlError &) {
        valido = false;
    }
    // The waiting notice is closed before the message box opens, on the good path and on the bad
    // one.
    shell::FechaProcessa();
    if (!valido) {
        ui::showMessage(QString::fromUtf8(MensagemArquivoInvalido));
        return false;
    }
    // Packet and path are stored only after the checks, and together, since Receber takes an equal
    // path as proof that m_viagem belongs to it.
    m_viagem = viagem;
    m_carregado = arquivo;
    Label_Viagem->setText(textoDoPacote(viagem, "NumeroDaViagem"));
    Label_Veiculo->setText(textoDoPacote(viagem, "Placa"));
    Label_Motorista->setText(textoDoPacote(viagem, "Motorista"));
    // The manifests are a nested level of the trip packet. Only the first one is displayed, but
    // m_viagem keeps the whole packet for the reception.
    const data::DataPacket manifestos = linhasDoNivel(viagem, QStringLiteral("SQLDataSet_VMXML"));
    Label_Manifesto->setText(textoDoPacote(manifestos, "Manifesto"));
    // the first manifest's bills
    data::DataPacket resumo;
    const int i = manifestos.indexOf(QStringLiteral("SQLDataSet_VerDadosCnh"));
    if (!manifestos.rows.isEmpty() && i >= 0) {
        resumo = manifestos.rows.first().value(i).value<data::DataPacket>();
        // A nested packet may arrive without its own field list; the columns are then taken from
        // the definition in the parent field, so that the grid still has its structure.
        if (resumo.fields.isEmpty() && manifestos.fields[i].nestedFields)
            resumo.fields = *manifestos.fields[i].nestedFields;
    }
    // With no columns from either source the data set stays closed and the totals keep the blank
    // state set by limpa; the load still counts as successful.
    if (!resumo.fields.isEmpty()) {
        ClientDataSet_VerDadosCnh->setData(resumo);
        mostraTotais(somaDoManifesto(ClientDataSet_VerDadosCnh), Label_Conhecimentos, Label_Volumes, Label_Peso, Label_ValorDaNota,
                     Label_Frete);
    }
    return true;
}

void TForm_RecebimentoManisfesto::Receber()
{
    const QString arquivo = arquivoSelecionado();
    if (arquivo.isEmpty())
        return;
    // A file already loaded is not read again: what is sent is the packet that was shown, even if
    // the file on disk has changed since. Otherwise it is loaded now, and a failure has already
    // been reported by CarregaArquivo.
    if (m_carregado != arquivo && !CarregaArquivo())
        return;
    // the branch is the partner code of the file's name, wherever the folder lies
    QString filial, sigla;
    try {
        // The look-up comes before the question so that the user confirms the receiving branch by
        // code and Sigla, for instance "01-ABC". Column 0 is the code and column 1 the Sigla.
        const data::DataPacket f = registers::consulta(m_operacional, QString::fromUtf8(consulta::FilialQueRecebe),
                                                       {{QStringLiteral("Filial"), parceiroDoArquivoDeManifesto(arquivo)}});
        if (!f.rows.isEmpty()) {
            filial = f.rows.first().value(0).toString().trimmed();
            sigla = f.rows.first().value(1).toString().trimmed();
        }
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
        return;
    }
    // Without a matching branch there is no destination to send, so the reception ends here,
    // before the server is asked to store anything.
    if (filial.isEmpty()) {
        ui::showMessage(QString::fromUtf8("Não foi indentificado uma filial de origem para este arquivo!"));
        return;
    }
    if (!ui::askYesNo(QString::fromUtf8("Deseja Receber o arquivo de Manifesto nº ") + QDir::toNativeSeparators(arquivo).trimmed()
                      + QStringLiteral(" na Filial ") + filial + u'-' + sigla + QStringLiteral(" Agora?")))
        return;
    remote::Args args;
    // The arguments are positional and keep the order given by argumentosDoRecebimento, which
    // receives the user's own branch first and the receiving branch after it.
    for (const QVariant &v : argumentosDoRecebimento(m_viagem, shell::Config().Filial, filial))
        args.append(remote::Arg(v));
    shell::MostraProcessa(QStringLiteral("Recebendo Manifesto"));
    bool recebido = false;
    try {
        recebido = m_cadastro->appServer().call(QStringLiteral("ReceberManifestoXMLNovo"), args).toBool();
    } catch (const std::exception &e) {
        // The notice must be closed on this path too, as the return skips the call below.
        shell::FechaProcessa();
        ui::showMessage(QString::fromUtf8(e.what()));
        return;
    }
    shell::FechaProcessa();
    if (recebido)
        ui::showMessage(QStringLiteral("Manifesto Recebido com Sucesso"));
}

} // namespace cv::manifests
