/*
 * Runs one partner's order and invoice files through three tabs: import and validation, correction
 * of refused rows, and generation of freight documents. The parsing, checking and writing are done
 * by named server methods, while this code reads the station's file, works out the freight per row
 * and shows the outcome. SituacaoDoRegistro steers each row: it decides whether the row shows up
 * for correction, gets a freight, or may become a document. The tabs share the current row of
 * ClientDataSet_Arquivos, whose Chave is the key of nearly every statement. Import, validation and
 * a successful correction all end in CalcularFrete, and Gerar goes ahead only when the correction
 * list has no rows.
 */
#include "loads/orders/EdiKelpa.h"

#include "edi/RegrasDaInstalacao.h"
#include "edi/import/GradeEdi.h"
#include "edi/partners/Kelpa.h"
#include "freight/NotaEmLancamento.h"
#include "loads/orders/FreteDaEstacao.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/print/TextJob.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/DiversosTela.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

namespace cv::loads::orders {

namespace {

// Accented literals must pass through here: the source is UTF-8, and QLatin1String would turn each
// accented letter into two wrong characters.
QString u8k(const char *t) { return QString::fromUtf8(t); }
constexpr auto Geral = "DataSetProvider_Geral";
constexpr auto Titulo = "Recebimento de Arquivo de Pedidos ou Notas Fiscais  ( EDI - Electronic Data Interchange )";

// The exists clause hides files of other layouts and files that have no row left in EdiKelpaQuib.
constexpr auto ArquivosDaFilial =
    "Select Chave, TipoDeArquivo, NomeDoArquivo, DataImportacao, VALIDACAO From EDIARQUIVO where FilialImportacao=:P0 and "
    "exists (Select 1 From EdiKelpaQuib q where q.Chave=EDIARQUIVO.Chave) order by DataImportacao, Chave";
// The parameter here is named Chave, not P0 as in the other statements, so the caller has to bind
// it by that name. A row with no situation yet counts as one to correct, and therefore also holds
// back Gerar.
constexpr auto ParaCorrigir =
    "Select * From EDIKELPAQUIB where ((Chave=:Chave) and (SituacaoDoRegistro = 'CADASTRAR DESTINATARIO' or SituacaoDoRegistro "
    "='FORA DE ROTA'  or SituacaoDoRegistro is Null)) order by Sequencia";
constexpr auto ParaImprimir =
    "Select CnpjDestinatario, Inscricao, RazaoSocial, Endereco, Bairro, Cidade, Uf, Cep, NotaFiscal, Pedido From EDIKELPAQUIB "
    "where Chave=:P0 and (SituacaoDoRegistro='CADASTRAR DESTINATARIO' OR SituacaoDoRegistro='CALCULAR FRETE') order by Sequencia";
// Left without an order by on purpose of use: carregaRegistros appends either a filter and the
// order, or the order alone. Anything added after the where clause must still allow " and ..." to
// follow.
constexpr auto RegistrosDoArquivo =
    "Select Chave,Sequencia,RazaoSocial,NotaFiscal, ValorDaNota,FreteTotal, SituacaoDoRegistro, TipoDeRegistro, SerieDoConhecimento, "
    "FTotal From EDIKELPAQUIB where Chave=:P0";
// Brings the rows in every situation, because CalcularFrete takes the sender from the first row of
// the file and only then picks the rows that wait for a freight.
constexpr auto ParaOFrete =
    "Select Chave, Sequencia, CnpjRemetente, FilialOrigem, FilialDestino, Cidade, Uf,  Cep, LocalDeEntrega, Volumes, Peso, "
    "ValorDaNota, SituacaoDoRegistro  From EDIKELPAQUIB where Chave=:P0 order by Sequencia";

// Reopens a dataset on the generic provider with a new statement. The set is closed first, so the
// same object can serve several queries in turn, and the packet size of -1 asks for the whole
// result at once, which the record count and the full loops rely on. Errors are not caught here;
// callers keep the call inside their own try.
void abre(data::ClientDataSet &ds, remote::ConnectionBroker *b, const QString &sql, const QList<std::pair<const char *, QVariant>> &p)
{
    ds.close();
    ds.setRemoteServer(b);
    ds.setProviderName(QLatin1String(Geral));
    ds.setPacketRecords(-1);
    ds.setCommandText(sql);
    for (const auto &[n, v] : p)
        ds.setParam(QLatin1String(n), v);
    ds.open();
}

// A column that is not in the result reads as empty text instead of failing, so a misspelt name
// looks just like a blank value. The trim lets padded columns compare equal to the situation
// constants.
QString texto(const data::ClientDataSet &ds, const char *nome)
{
    const auto *f = ds.findField(QLatin1String(nome));
    return f ? f->asString().trimmed() : QString();
}

// As with texto, a column that is not in the result gives 0 and no error.
double numero(const data::ClientDataSet &ds, const char *nome)
{
    const auto *f = ds.findField(QLatin1String(nome));
    return f ? f->asFloat() : 0.0;
}


} // namespace

print::TextSettings configuracaoDasInconsistencias()
{
    print::TextSettings s = print::previewedReport(print::Pitch::S17cpp, 66, 127, QStringLiteral("Relatorio de inconcistencias"));
    s.preview.zoom = -1;
    return s;
}

// Prints each row on two lines: the document, party and street on the first, then state, postal
// code and city under the recipient. The job must already be open, and closing it is left to the
// caller. An empty list would still give a page with its heading, which Imprimir avoids by
// returning earlier.
void imprimeInconsistenciasKelpa(print::TextJob &job, const QDateTime &agora, const QString &tipoDeArquivo,
                                 const QString &nomeDoArquivo, const QList<InconsistenciaKelpa> &linhas)
{
    int pagina = 0;
    // Counts the page itself, so it has to run exactly once per page. The first call comes without
    // newPage because the opened job already stands on its first page.
    const auto cabecalho = [&] {
        ++pagina;
        job.print(1, 1, agora.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")));
        job.printCentered(1, 62, QStringLiteral("RELATORIO DE INCONCISTENCIA"));
        job.printRight(1, 125, QStringLiteral("Pagina: ") + QString::number(pagina), print::RightEdge::EndsAt);
        job.print(2, 1, QStringLiteral("Tipo de Arquivo: ") + tipoDeArquivo + QStringLiteral("   Arquivo : ") + nomeDoArquivo);
        job.print(3, 1, QString(124, u'-'));
        job.print(4, 1, QStringLiteral("N.FISCAL PEDIDO    CNPJ                INSCRICAO       DESTINATARIO               ENDERECO"));
        job.print(5, 1, QString(124, u'-'));
    };
    cabecalho();
    int linha = 6;
    for (const InconsistenciaKelpa &r : linhas) {
        if (linha + 1 > 62) {
            job.newPage();
            cabecalho();
            linha = 6;
        }
        job.print(linha, 1, r.notaFiscal);
        job.print(linha, 10, r.pedido);
        // The cuts keep each column clear of the next: 18 characters from column 20 end at 37,
        // which holds a CNPJ with its punctuation, 14 from column 40 end at 53, and 25 from column
        // 56 end at 80. The address is the last column and is not cut.
        job.print(linha, 20, r.cnpj.left(18));
        job.print(linha, 40, r.inscricao.left(14));
        job.print(linha, 56, r.razaoSocial.left(25));
        job.print(linha, 83, r.endereco.trimmed() + u' ' + r.bairro.trimmed());
        job.print(linha + 1, 56, r.uf);
        job.print(linha + 1, 61, r.cep);
        job.print(linha + 1, 74, r.cidade);
        linha += 2;
    }
}

TForm_EdiKelpa::TForm_EdiKelpa(remote::ConnectionBroker *edi, QWidget *parent)
    : QWidget(parent), m_edi(shell::brokerDaTela(edi, QStringLiteral("Edi")))
{
    setObjectName(QLatin1String(edi::kelpa::TelaEdiKelpa));
    setWindowTitle(u8k(Titulo));
    // The widget frees itself when closed, so it has to be created with new and no pointer to it
    // may be used after close().
    setAttribute(Qt::WA_DeleteOnClose);
    // The datasets come before the tabs because each grid is given its dataset when it is built.
    ClientDataSet_Arquivos = new data::ClientDataSet(this);
    ClientDataSet_Correcao = new data::ClientDataSet(this);
    ClientDataSet_Registros = new data::ClientDataSet(this);

    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(2, 2, 2, 2);
    auto *barra = new QToolBar(this);
    // The object name is more than a label: keyPressEvent looks the action up by it, so renaming a
    // button here without changing it there leaves its function key doing nothing.
    const auto botao = [&](const char *nome, const QString &t, auto acao) {
        QAction *a = barra->addAction(t);
        a->setObjectName(QLatin1String(nome));
        connect(a, &QAction::triggered, this, acao);
    };
    botao("ToolButton_Deletar", QStringLiteral("&Deletar  F8 "), [this] { Deletar(); });
    // The list can be closed when its query failed, so moving is tried only on an open set.
    botao("ToolButton_Anterior", QStringLiteral("F10"), [this] { if (ClientDataSet_Arquivos->active()) ClientDataSet_Arquivos->prior(); });
    botao("ToolButton_Proximo", QStringLiteral("F11"), [this] { if (ClientDataSet_Arquivos->active()) ClientDataSet_Arquivos->next(); });
    botao("ToolButton_Ajuda", QStringLiteral("Ajuda"), [] {});
    botao("ToolButton_Fechar", QStringLiteral("&Fechar"), [this] { close(); });
    raiz->addWidget(barra);
    PageControl = new QTabWidget(this);
    raiz->addWidget(PageControl, 1);

    // " Arquivo "
    auto *arquivo = new QWidget(PageControl);
    auto *va = new QVBoxLayout(arquivo);
    auto *linhaArq = new QHBoxLayout;
    Edit_Arquivo = new QLineEdit(arquivo);
    Edit_Arquivo->setObjectName(QStringLiteral("Edit_Arquivo"));
    Button_Importar = new QPushButton(QStringLiteral("Importar"), arquivo);
    linhaArq->addWidget(new QLabel(QStringLiteral("Arquivo"), arquivo));
    linhaArq->addWidget(Edit_Arquivo, 1);
    linhaArq->addWidget(Button_Importar);
    va->addLayout(linhaArq);
    auto *contadores = new QHBoxLayout;
    Label_Lidos = new QLabel(QStringLiteral("Registros Lidos: 0"), arquivo);
    Label_Mapeados = new QLabel(QStringLiteral("Registros Mapeados: 0"), arquivo);
    CheckBox_Acumular = new QCheckBox(QStringLiteral("Acumular Pedidos"), arquivo);
    // Only the branches accepted by acumulaPedidos see this box. Importar tests its visibility as
    // well as its tick, so a hidden box counts as not ticked.
    CheckBox_Acumular->setVisible(edi::kelpa::acumulaPedidos(shell::Config().Filial));
    Button_Validar = new QPushButton(QString::fromUtf8("Validar Arquivo"), arquivo);
    contadores->addWidget(Label_Lidos);
    contadores->addWidget(Label_Mapeados);
    contadores->addWidget(CheckBox_Acumular);
    contadores->addStretch(1);
    contadores->addWidget(Button_Validar);
    va->addLayout(contadores);
    DBGrid_Arquivos = edi::novaGrade(arquivo, "DBGrid_Arquivos", ClientDataSet_Arquivos,
                            {{QStringLiteral("Chave"), QStringLiteral("Chave"), 140, {}},
                             {QStringLiteral("TipoDeArquivo"), QStringLiteral("Tipo de Arquivo"), 100, {}},
                             {QStringLiteral("NomeDoArquivo"), QStringLiteral("Nome do Arquivo"), 320, {}},
                             {QStringLiteral("DataImportacao"), u8k("Data da Importação"), 120, QStringLiteral("dd/mm/yyyy")},
                             {QStringLiteral("VALIDACAO"), u8k("Validação"), 80, {}}});
    va->addWidget(DBGrid_Arquivos, 1);
    Memo_Log = new QPlainTextEdit(arquivo);
    Memo_Log->setReadOnly(true);
    va->addWidget(Memo_Log, 1);
    PageControl->addTab(arquivo, QStringLiteral(" Arquivo "));

    // "Correção do Arquivo"
    auto *correcao = new QWidget(PageControl);
    auto *vc = new QVBoxLayout(correcao);
    DBGrid_Correcao = edi::novaGrade(correcao, "DBGrid_Correcao", ClientDataSet_Correcao,
                            {{QStringLiteral("Sequencia"), QStringLiteral("Sequencia"), 70, {}},
                             {QStringLiteral("SituacaoDoRegistro"), u8k("Situação"), 170, {}},
                             {QStringLiteral("NotaFiscal"), QStringLiteral("Nota Fiscal"), 80, {}},
                             {QStringLiteral("CnpjDestinatario"), QStringLiteral("CNPJ"), 130, {}},
                             {QStringLiteral("RazaoSocial"), u8k("Destinatário"), 220, {}},
                             {QStringLiteral("Cidade"), QStringLiteral("Cidade"), 160, {}},
                             {QStringLiteral("Uf"), QStringLiteral("UF"), 40, {}}});
    vc->addWidget(DBGrid_Correcao, 1);
    auto *campos = new QHBoxLayout;
    Edit_Cidade = new QLineEdit(correcao);
    Edit_Cidade->setObjectName(QStringLiteral("Edit_Cidade"));
    Edit_Uf = new QLineEdit(correcao);
    Edit_Uf->setObjectName(QStringLiteral("Edit_Uf"));
    Edit_Uf->setMaxLength(2);
    Edit_Uf->setMaximumWidth(50);
    // Upper case is applied only to what the user types: textEdited is not emitted by setText, so
    // the correction cannot call itself and values loaded from a row stay as stored. The
    // comparison avoids a needless setText, which would throw the cursor to the end of the box.
    for (QLineEdit *e : {Edit_Cidade, Edit_Uf})
        connect(e, &QLineEdit::textEdited, e, [e](const QString &t) {
            if (t != t.toUpper())
                e->setText(t.toUpper());
        });
    Label_ParaCorrigir = new QLabel(QStringLiteral("Total de Registros para corrigir: 0"), correcao);
    Button_Processar = new QPushButton(QStringLiteral("Processar"), correcao);
    Button_Imprimir = new QPushButton(QStringLiteral("Imprimir"), correcao);
    campos->addWidget(new QLabel(QStringLiteral("Cidade"), correcao));
    campos->addWidget(Edit_Cidade, 1);
    campos->addWidget(new QLabel(QStringLiteral("UF"), correcao));
    campos->addWidget(Edit_Uf);
    campos->addWidget(Label_ParaCorrigir);
    campos->addWidget(Button_Processar);
    campos->addWidget(Button_Imprimir);
    vc->addLayout(campos);
    PageControl->addTab(correcao, u8k("Correção do Arquivo"));

    // "Gerar Conhecimentos"
    auto *gerar = new QWidget(PageControl);
    auto *vg = new QVBoxLayout(gerar);
    auto *coleta = new QHBoxLayout;
    Edit_UfColeta = new QLineEdit(gerar);
    Edit_UfColeta->setMaximumWidth(50);
    Edit_CidadeColeta = new QLineEdit(gerar);
    Button_Gerar = new QPushButton(QStringLiteral("Gerar Conhecimento"), gerar);
    Label_Processados = new QLabel(QStringLiteral("Processados: 0"), gerar);
    coleta->addWidget(new QLabel(QStringLiteral("Local de Coleta  UF"), gerar));
    coleta->addWidget(Edit_UfColeta);
    coleta->addWidget(new QLabel(QStringLiteral("Cidade"), gerar));
    coleta->addWidget(Edit_CidadeColeta, 1);
    coleta->addWidget(Button_Gerar);
    coleta->addWidget(Label_Processados);
    vg->addLayout(coleta);
    DBGrid_Registros = edi::novaGrade(gerar, "DBGrid_Registros", ClientDataSet_Registros,
                             {{QStringLiteral("Sequencia"), QStringLiteral("Sequencia"), 70, {}},
                              {QStringLiteral("RazaoSocial"), u8k("Destinatário"), 240, {}},
                              {QStringLiteral("SerieDoConhecimento"), QStringLiteral("Serie da Nota"), 80, {}},
                              {QStringLiteral("NotaFiscal"), QStringLiteral("Nota Fiscal"), 80, {}},
                              {QStringLiteral("ValorDaNota"), QStringLiteral("Valor da Nota"), 100, {}},
                              {QStringLiteral("FTotal"), QStringLiteral("Frete"), 80, {}},
                              {QStringLiteral("TipoDeRegistro"), QStringLiteral("Tipo Registro"), 80, {}},
                              {QStringLiteral("SituacaoDoRegistro"), u8k("Situação"), 170, {}}});
    vg->addWidget(DBGrid_Registros, 1);
    Memo_Resultado = new QPlainTextEdit(gerar);
    Memo_Resultado->setReadOnly(true);
    vg->addWidget(Memo_Resultado, 1);
    PageControl->addTab(gerar, QStringLiteral("Gerar Conhecimentos"));

    connect(Button_Importar, &QPushButton::clicked, this, &TForm_EdiKelpa::Importar);
    connect(Button_Validar, &QPushButton::clicked, this, &TForm_EdiKelpa::Validar);
    connect(Button_Processar, &QPushButton::clicked, this, &TForm_EdiKelpa::Processar);
    connect(Button_Imprimir, &QPushButton::clicked, this, &TForm_EdiKelpa::Imprimir);
    connect(Button_Gerar, &QPushButton::clicked, this, &TForm_EdiKelpa::Gerar);
    // The numbers are the positions given by the addTab calls above, 1 for the correction and 2
    // for the generation; a tab inserted before them shifts both. Loading on entry means these
    // lists are queried again each time the user comes back to the tab.
    connect(PageControl, &QTabWidget::currentChanged, this, [this](int i) {
        if (i == 1)
            carregaCorrecao();
        else if (i == 2)
            carregaRegistros();
    });
    // the correction row's city and state in the boxes
    connect(DBGrid_Correcao->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        // The current row can also change while the set is being closed and reopened or has no
        // rows; the boxes are then left alone, and carregaCorrecao fills them after a reload.
        if (ClientDataSet_Correcao->active() && !ClientDataSet_Correcao->isEmpty()) {
            Edit_Cidade->setText(texto(*ClientDataSet_Correcao, "Cidade"));
            Edit_Uf->setText(texto(*ClientDataSet_Correcao, "Uf"));
        }
    });
    // Runs last, when the widgets exist. A failed query shows a message and the screen still
    // opens, with no file to work on.
    listaArquivos();
}

void TForm_EdiKelpa::log(const QString &linha) { Memo_Log->appendPlainText(linha); }

// Empty means that no file is selected or the list is not open. Validar, Gerar and Deletar take
// that as a reason to do nothing.
QString TForm_EdiKelpa::chaveAtual() const
{
    if (!ClientDataSet_Arquivos->active() || ClientDataSet_Arquivos->isEmpty())
        return {};
    return texto(*ClientDataSet_Arquivos, "Chave");
}

// Reloads the list and, when given a key, stands on that file, as Importar does with the one just
// created. The type is read after the locate, so it belongs to the located row; on an error the
// earlier type stays.
void TForm_EdiKelpa::listaArquivos(const QString &chave)
{
    try {
        abre(*ClientDataSet_Arquivos, m_edi, QLatin1String(ArquivosDaFilial), {{"P0", shell::Config().Filial}});
        if (!chave.isEmpty())
            ClientDataSet_Arquivos->locate(QStringLiteral("Chave"), chave);
        m_tipoDeArquivo = texto(*ClientDataSet_Arquivos, "TipoDeArquivo");
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
    }
}

// The file is read on this station and its text sent along with its name, so the server needs no
// access to the user's disk. After the import the new file is selected and its freights are worked
// out.
void TForm_EdiKelpa::Importar()
{
    const QString nome = Edit_Arquivo->text().trimmed();
    if (nome.isEmpty()) {
        ui::showMessage(u8k("Informe qual é o arquivo que voce quer importar"));
        return;
    }
    if (!ui::askYesNo(u8k("Confirma a importação deste arquivo")))
        return;
    QString linhas;
    QString erro;
    if (!edi::leArquivoDaEstacao(nome, linhas, erro)) {
        ui::showMessage(u8k("Arquivo não Localizado..."));
        return;
    }
    // The log is cleared only once the file has been read, so a cancelled or unreadable import
    // leaves the previous log in place.
    Memo_Log->clear();
    log(QStringLiteral("Inicio da Importacao       : ") + QTime::currentTime().toString(QStringLiteral("hh:mm:ss")));
    // These are filled by the server through Arg::ref and hold real values only after the call
    // returns. The arguments are positional, so their order has to follow the server method's.
    int lidos = 0, incluidos = 0, mapeados = 0, pedidos = 0;
    QString tipo;
    bool notas = false;
    QString chave;
    try {
        chave = m_edi->appServer()
                    .call(QStringLiteral("ImportarArquivoKelpa"),
                          {nome, linhas, CheckBox_Acumular->isVisible() && CheckBox_Acumular->isChecked(), remote::Arg::ref(lidos),
                           remote::Arg::ref(incluidos), remote::Arg::ref(mapeados), remote::Arg::ref(tipo), remote::Arg::ref(notas),
                           remote::Arg::ref(pedidos)})
                    .toString();
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
        return;
    }
    log((notas ? QStringLiteral("Arquivo de NOTAS FISCAIS   : ") : QStringLiteral("Arquivo de PEDIDOS         : ")) + QString::number(lidos));
    Label_Lidos->setText(QStringLiteral("Registros Lidos: %1").arg(lidos));
    Label_Mapeados->setText(QStringLiteral("Incluidos: %1   Mapeados: %2").arg(incluidos).arg(mapeados));
    log(QString());
    // These lines are written after the import call has come back; they are headings in the log,
    // not live progress.
    log(QStringLiteral("Iniciado o Mapeamento dos Registros"));
    log(QString());
    log(u8k("Iniciado a Validação dos Registros"));
    if (pedidos > 0)
        log(QStringLiteral("Pedidos criados            : %1").arg(pedidos));
    // The new file is selected before the freight starts, so the list already stands on it if the
    // calculation reports an error. The closing lines below are logged even then, because
    // CalcularFrete handles its own errors.
    listaArquivos(chave);
    CalcularFrete(chave);
    log(QString());
    log(u8k("Geração Registros Concluida: ") + QTime::currentTime().toString(QStringLiteral("hh:mm:ss")));
}

// Checks the selected file again, one server call per row. An error stops the run at that row: the
// calls already made stand, later rows are not sent and no freight is worked out. With three rows
// and a failure on the second, the label stays at "Validados: 1".
void TForm_EdiKelpa::Validar()
{
    const QString chave = chaveAtual();
    if (chave.isEmpty())
        return;
    data::ClientDataSet ds;
    try {
        abre(ds, m_edi, QStringLiteral("Select Chave, Sequencia, CnpjRemetente From EDIKELPAQUIB where Chave=:P0 order by Sequencia"),
             {{"P0", chave}});
        if (ds.isEmpty()) {
            ui::showMessage(u8k("Este arquivo não contem registros"));
            return;
        }
        int n = 0;
        for (ds.first(); !ds.eof(); ds.next()) {
            const QString seq = texto(ds, "Sequencia");
            // The sequence is given twice, which keeps the call to this single row.
            m_edi->appServer().call(QStringLiteral("ValidarEdiKelpa"), {chave, seq, seq});
            Label_Mapeados->setText(QStringLiteral("Validados: %1").arg(++n));
        }
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
        return;
    }
    CalcularFrete(chave);
    log(QString());
    log(u8k("Geração Registros Concluida: ") + QTime::currentTime().toString(QStringLiteral("hh:mm:ss")));
}

// Works out and stores the freight of the file's rows that wait for one; Importar, Validar and
// Processar all end here. It catches its own errors and returns nothing, so callers cannot tell a
// finished run from one that stopped. A row without a route or a freight is passed over, with
// nothing sent to the server for it.
void TForm_EdiKelpa::CalcularFrete(const QString &chave)
{
    data::ClientDataSet ds, aux;
    try {
        abre(ds, m_edi, QLatin1String(ParaOFrete), {{"P0", chave}});
        if (ds.isEmpty()) {
            ui::showMessage(u8k("Este arquivo não contem registros"));
            return;
        }
        ds.first();
        // The first row's sender stands for the whole file: it decides the exemption, the tariff
        // table and the city of origin for every row.
        const QString remetente = texto(ds, "CnpjRemetente");
        abre(aux, m_edi, QStringLiteral("Select Cnpj from CnpjDaRegra where Regra=:P0 order by Sequencia"),
             {{"P0", QLatin1String(edi::kelpa::RegraSemCalculoDeFrete)}});
        QStringList semCalculo;
        for (aux.first(); !aux.eof(); aux.next())
            semCalculo << texto(aux, "Cnpj");
        // Senders listed under this rule get no freight from here, and the method leaves before
        // writing anything to the log.
        if (edi::cnpjNaRegra(semCalculo, remetente))
            return;
        log(QString());
        log(QStringLiteral("Calculando o frete por nf  : ") + QTime::currentTime().toString(QStringLiteral("hh:mm:ss")));
        abre(aux, m_edi, QStringLiteral("Select Cidade, Uf, ClassificacaoFiscal From Cliente where Cnpj=:P0"), {{"P0", remetente}});
        // These values are copied out now because aux is opened again for the regions inside the
        // loop. Only the first three characters of the classification go on to the calculation, so
        // "5353" would be passed as "535".
        const QString cidadeDe = texto(aux, "Cidade"), ufDe = texto(aux, "Uf"), classificacao = texto(aux, "ClassificacaoFiscal").left(3);
        // One object serves all rows, and the contexts below receive only its bare pointer, so it
        // must live until the loop ends.
        const auto nota = notaSemColeta(remetente);
        int calculados = 0;
        // No first() is needed: the set was placed on its first row above and has not moved since.
        for (; !ds.eof(); ds.next()) {
            if (texto(ds, "SituacaoDoRegistro") != QLatin1String(edi::kelpa::CalcularFrete))
                continue;
            QString regiao;
            // The sender's own regions are tried first, and GENERICO only when they do not hold
            // the city. If neither does, regiao stays empty and the route is still searched.
            for (const char *cliente : {"", "GENERICO"}) {
                abre(aux, m_edi,
                     QStringLiteral("Select CodigoDaRegiao From RegioesNomeCidade where Cliente=:P0 and CodigoDaCidade=:P1"),
                     {{"P0", *cliente ? QString::fromLatin1(cliente) : remetente}, {"P1", texto(ds, "LocalDeEntrega")}});
                if (!aux.isEmpty()) {
                    regiao = texto(aux, "CodigoDaRegiao");
                    break;
                }
            }
            freight::EntradaDaRota rota;
            // The sender's CNPJ is used as the name of the tariff table to search.
            rota.Tabela = remetente;
            rota.FilialOrigem = texto(ds, "FilialOrigem");
            rota.FilialDestino = texto(ds, "FilialDestino");
            rota.UfDe = ufDe;
            rota.CidadeDe = cidadeDe;
            rota.UfAte = texto(ds, "Uf");
            rota.CidadeAte = texto(ds, "Cidade");
            rota.Cep = texto(ds, "Cep");
            rota.CnpjRemetente = remetente;
            rota.CifFob = QStringLiteral("CIF");
            rota.RegiaoDoCliente = regiao;
            rota.TextoOrigem = ufDe + u' ' + cidadeDe;
            rota.TextoDestino = rota.UfAte + u' ' + rota.CidadeAte;
            rota.TabelaEscolhida = QStringLiteral("NAO");
            QString chaveDaRota;
            // A function set in fontes replaces the route search, and in the same way the
            // calculation further down; the readers and contexts are then not built at all.
            if (fontes.localizaRota) {
                chaveDaRota = fontes.localizaRota(rota);
            } else {
                freight::ContextoDaRota contexto;
                contexto.leitor = leitorDoCalculo();
                contexto.nota = nota.get();
                chaveDaRota = freight::LocalizaRota(rota, contexto);
            }
            // The trim is for this test only. The key itself must keep its blanks, since it is cut
            // by position below.
            if (chaveDaRota.trimmed().isEmpty())
                continue;
            freight::EntradaDoFrete e;
            // The route key is a fixed layout of 20 + 3 + 5 + 28 characters. An 18-character table
            // name takes positions 0 to 17 plus two blanks, the validity starts at 20, the route
            // at 23 and the discount key at 28. A key of only 28 characters gives an empty
            // discount key, since mid() past the end returns no text.
            e.Tabela = chaveDaRota.mid(0, 20);
            e.Vigencia = chaveDaRota.mid(20, 3);
            e.Rota = chaveDaRota.mid(23, 5);
            e.ChaveDoDesconto = chaveDaRota.mid(28, 28);
            e.UfDe = ufDe;
            e.CidadeDe = cidadeDe;
            e.UfAte = rota.UfAte;
            e.CidadeAte = rota.CidadeAte;
            e.Cfop = classificacao;
            e.NotaFiscalServico = QStringLiteral("NAO");
            e.CifFob = QStringLiteral("CIF");
            e.UfRemetente = ufDe;
            e.UfDestinatario = rota.UfAte;
            e.TotalVolumes = numero(ds, "Volumes");
            e.TotalPeso = numero(ds, "Peso");
            e.TotalDaNota = numero(ds, "ValorDaNota");
            // Each row of the file is one invoice, so the counts are fixed at 1 while volumes,
            // weight and value come from the row.
            e.QuantidadeDeNotas = 1;
            e.QuantidadeDeUnidades = 1;
            freight::TFrete f;
            bool calculou = false;
            if (fontes.calculaFrete) {
                calculou = fontes.calculaFrete(e, f);
            } else {
                freight::ContextoDoFrete contexto;
                contexto.leitor = leitorDoCalculo();
                contexto.nota = nota.get();
                calculou = freight::CalculaFrete(e, contexto, f);
            }
            if (!calculou)
                continue;
            const QString seq = texto(ds, "Sequencia");
            // The server method reads these by position: file key, sequence, 22 numbers, document
            // type and tariff key, 26 in all. Two numbers swapped in the list would raise no
            // error, being of the same type, and would be stored in the wrong columns.
            remote::Args a{chave, seq};
            for (double v : {f.FretePeso, f.FreteValor, f.FretePercentual, f.FretePesoExcedente, f.FreteCat, f.FreteDespacho,
                             f.FretePorNotaFiscal, f.FreteTaxas, f.FreteGris, f.FretePedagio, f.FreteSeguro, f.FreteColeta,
                             f.FreteEntrega, f.FreteOutros, f.FreteIcmsIss, f.FreteBaseDeCalculo, f.FreteIcms, f.FreteIss,
                             f.FreteTotal, f.FreteAliquotaIcms, f.FreteAliquotaIss, f.PesoCubado})
                a.append(remote::Arg(v));
            a.append(f.TipoDeDocumento);
            a.append(f.ChaveDaTarifa);
            // An error here leaves the loop: rows already sent stay sent, the remaining ones are
            // not calculated and the closing log line is not written.
            m_edi->appServer().call(QStringLiteral("GravaFreteEdiKelpa"), a);
            ++calculados;
        }
        log(QString());
        // Counts only the rows whose freight was sent, so it can be lower than the number of rows
        // in the file.
        log(QStringLiteral("Calculo de Frete concluido: ") + QTime::currentTime().toString(QStringLiteral("hh:mm:ss"))
            + QStringLiteral("  (%1 nota(s))").arg(calculados));
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
    }
}

// Loads the rows that need correction and puts the first one's city and state in the boxes. They
// are set by hand because a reload need not change the grid's current row, and the selection
// handler would then stay silent.
void TForm_EdiKelpa::carregaCorrecao()
{
    try {
        abre(*ClientDataSet_Correcao, m_edi, QLatin1String(ParaCorrigir), {{"Chave", chaveAtual()}});
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
        return;
    }
    Label_ParaCorrigir->setText(QStringLiteral("Total de Registros para corrigir: %1").arg(ClientDataSet_Correcao->recordCount()));
    Edit_Cidade->setText(texto(*ClientDataSet_Correcao, "Cidade"));
    Edit_Uf->setText(texto(*ClientDataSet_Correcao, "Uf"));
}

// Sends the city and state typed in the boxes, not those shown in the grid, for the current row;
// the server answers with the row's new situation.
void TForm_EdiKelpa::Processar()
{
    if (!ClientDataSet_Correcao->active() || ClientDataSet_Correcao->isEmpty())
        return;
    const QString seq = texto(*ClientDataSet_Correcao, "Sequencia");
    try {
        const QString situacao = m_edi->appServer()
                                     .call(QStringLiteral("CorrigirEdiKelpa"),
                                           {chaveAtual(), seq, Edit_Cidade->text().trimmed(), Edit_Uf->text().trimmed()})
                                     .toString();
        // Only a row that is now ready for its freight starts the calculation, which takes in
        // every waiting row of the file, not just this one.
        if (situacao == QLatin1String(edi::kelpa::CalcularFrete))
            CalcularFrete(chaveAtual());
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
    }
    // Reloads after a failure too, so the grid shows what the server holds. A row that was put
    // right leaves the list.
    carregaCorrecao();
}

// Everything remote happens before the print job is created, so a failed query or clock call
// leaves no half-made report behind.
void TForm_EdiKelpa::Imprimir()
{
    const QString chave = chaveAtual();
    data::ClientDataSet ds;
    QList<InconsistenciaKelpa> linhas;
    QDateTime agora;
    try {
        abre(ds, m_edi, QLatin1String(ParaImprimir), {{"P0", chave}});
        // The values fill InconsistenciaKelpa by position, in the order of its fields and not of
        // the select: state, postal code and city come last, in that order.
        for (ds.first(); !ds.eof(); ds.next())
            linhas.append({texto(ds, "NotaFiscal"), texto(ds, "Pedido"), texto(ds, "CnpjDestinatario"), texto(ds, "Inscricao"),
                           texto(ds, "RazaoSocial"), texto(ds, "Endereco"), texto(ds, "Bairro"), texto(ds, "Uf"), texto(ds, "Cep"),
                           texto(ds, "Cidade")});
        // The report carries the server's date and time, so a wrong clock on the station does not
        // show on paper.
        agora = m_edi->appServer().call(QStringLiteral("DataHoraDoServidor")).toDateTime();
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
        return;
    }
    if (linhas.isEmpty()) {
        ui::showMessage(u8k("Não há registros a serem corrigidos"));
        return;
    }
    print::TextJob job(configuracaoDasInconsistencias());
    job.open();
    imprimeInconsistenciasKelpa(job, agora, m_tipoDeArquivo, texto(*ClientDataSet_Arquivos, "NomeDoArquivo"), linhas);
    // When aoImprimir is set it receives the job still open, and close() is not called here. The
    // job is a local object, so the receiver must not keep a reference to it.
    if (aoImprimir)
        aoImprimir(job);
    else
        job.close();
}

// Loads the rows shown for generation, on entering the tab and both before and after Gerar's loop.
void TForm_EdiKelpa::carregaRegistros()
{
    const QString chave = chaveAtual();
    try {
        data::ClientDataSet filial;
        abre(filial, m_edi, QStringLiteral("Select Uf, Cidade From Filial where Filial=:P0"), {{"P0", shell::Config().Filial}});
        // The branch's own city is only a suggestion: once a city is in the box, later reloads
        // leave it alone. The city alone is tested, so clearing it brings back both city and
        // state.
        if (Edit_CidadeColeta->text().trimmed().isEmpty()) {
            Edit_UfColeta->setText(texto(filial, "Uf"));
            Edit_CidadeColeta->setText(texto(filial, "Cidade"));
        }
        // Files of these two types list only their NF records; for the other types every record of
        // the file is shown.
        const bool soNotas = m_tipoDeArquivo == u"TELE" || m_tipoDeArquivo == u"QUIB";
        if (soNotas)
            abre(*ClientDataSet_Registros, m_edi, QLatin1String(RegistrosDoArquivo) + QStringLiteral(" and TipoDeRegistro=:P1 order by Sequencia"),
                 {{"P0", chave}, {"P1", QStringLiteral("NF")}});
        else
            abre(*ClientDataSet_Registros, m_edi, QLatin1String(RegistrosDoArquivo) + QStringLiteral(" order by Sequencia"), {{"P0", chave}});
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
    }
}

// Creates the freight documents of the selected file. The conditions are checked from the cheapest
// to undo onward: rows still to correct, then a place of collection, then its city code, and only
// after these does the first document get requested.
void TForm_EdiKelpa::Gerar()
{
    const QString chave = chaveAtual();
    if (chave.isEmpty())
        return;
    // Queried again here because the list on the other tab may be old or may never have been
    // opened.
    carregaCorrecao();
    if (ClientDataSet_Correcao->active() && !ClientDataSet_Correcao->isEmpty()) {
        ui::showMessage(QStringLiteral("Favor corrigir todos os registros!"));
        return;
    }
    if (Edit_CidadeColeta->text().trimmed().isEmpty()) {
        ui::showMessage(QStringLiteral("Entre com o local de origem da mercadoria"));
        return;
    }
    QString codigo;
    try {
        data::ClientDataSet c;
        // The server method wants the city's code, so the typed state and city must match a row of
        // CIDADE; a name that is not found stops the run before any document.
        abre(c, m_edi, QStringLiteral("Select CodigoDaCidade From CIDADE where Uf=:P0 and Cidade=:P1"),
             {{"P0", Edit_UfColeta->text().trimmed()}, {"P1", Edit_CidadeColeta->text().trimmed()}});
        codigo = texto(c, "CodigoDaCidade");
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
        return;
    }
    if (codigo.isEmpty()) {
        ui::showMessage(u8k("Cidade de Coleta não encontrada, verifique"));
        return;
    }
    carregaRegistros();
    log(u8k("Inicio da Geração dos Conhecimentos : ") + QTime::currentTime().toString(QStringLiteral("hh:mm:ss")));
    Memo_Resultado->clear();
    struct Linha {
        QString sequencia, nota, situacao;
    };
    // The rows are copied first because the dataset is tied to the grid: moving its cursor during
    // the server calls would otherwise change which row comes next.
    QList<Linha> lista;
    for (ClientDataSet_Registros->first(); !ClientDataSet_Registros->eof(); ClientDataSet_Registros->next())
        lista.append({texto(*ClientDataSet_Registros, "Sequencia"), texto(*ClientDataSet_Registros, "NotaFiscal"),
                      texto(*ClientDataSet_Registros, "SituacaoDoRegistro")});
    int processados = 0;
    for (const Linha &l : lista) {
        // Counts the rows visited, including those refused or passed over below, so it is not the
        // number of documents created.
        Label_Processados->setText(QStringLiteral("Processados: %1").arg(++processados));
        if (l.situacao != QLatin1String(edi::kelpa::RegistroOk)) {
            Memo_Resultado->appendPlainText(QString());
            Memo_Resultado->appendPlainText(u8k("Esta Nota Fiscal Fiscal não pode ser inserida: ") + l.nota + u8k(" Situação: ") + l.situacao);
            continue;
        }
        bool numero = false;
        // Only a positive whole number goes on: "000123" reads as 123 and passes, while "0", "12A"
        // and an empty number are passed over without a line in the result box. The flag is read
        // after the conversion has set it, since || evaluates its left side first.
        if (l.nota.toLongLong(&numero) <= 0 || !numero)
            continue;
        // one row's failure is reported and the next row follows
        try {
            QString origem = QStringLiteral("ORIGEM");
            if (!m_edi->appServer()
                     .call(QStringLiteral("GerarCtrcEdiKelpa"), {chave, l.sequencia, l.sequencia, codigo, remote::Arg::ref(origem)})
                     .toBool())
                Memo_Resultado->appendPlainText(l.sequencia);
        } catch (const std::exception &e) {
            // A refusal by the server lists the sequence alone, while an exception adds its
            // message, which tells the two apart in the result box.
            Memo_Resultado->appendPlainText(l.sequencia + QStringLiteral(": ") + QString::fromUtf8(e.what()));
        }
    }
    Memo_Resultado->appendPlainText(QString());
    Memo_Resultado->appendPlainText(u8k("Final da Geração de Conhecimentos   : ") + QTime::currentTime().toString(QStringLiteral("hh:mm:ss")));
    // Shows the situations as the server left them after the run.
    carregaRegistros();
}

// The server deletes the file by its key after the user confirms. On an error the list is left as
// it was; on success it is reloaded without a key to look for.
void TForm_EdiKelpa::Deletar()
{
    const QString chave = chaveAtual();
    if (chave.isEmpty())
        return;
    if (!ui::askYesNo(u8k("Confirma a exclusão deste Arquivo ? ")))
        return;
    try {
        m_edi->appServer().call(QStringLiteral("KelpaDeletarArquivoEdi"), {chave});
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
        return;
    }
    listaArquivos();
}

// The function keys trigger the toolbar actions instead of calling the methods, so a key and its
// button share the same guards and questions. A key that the focused child widget accepts does not
// arrive here, and those not handled go to QWidget so that a parent can still receive them.
void TForm_EdiKelpa::keyPressEvent(QKeyEvent *e)
{
    const auto aciona = [this](const char *nome) {
        if (auto *a = findChild<QAction *>(QLatin1String(nome)))
            a->trigger();
    };
    if (e->key() == Qt::Key_Escape)
        close();
    else if (e->key() == Qt::Key_K && (e->modifiers() & Qt::ControlModifier))
        shell::CapturaTela(this);
    else if (e->key() == Qt::Key_F8)
        aciona("ToolButton_Deletar");
    else if (e->key() == Qt::Key_F10)
        aciona("ToolButton_Anterior");
    else if (e->key() == Qt::Key_F11)
        aciona("ToolButton_Proximo");
    else
        QWidget::keyPressEvent(e);
}

// Gives the screen registry a factory for this screen. It passes no connection, leaving the choice
// to brokerDaTela, and no parent, so the widget's life ends through its delete-on-close attribute.
void registraTelaEdiKelpa()
{
    ui::registerScreen(QStringLiteral("TForm_EdiKelpa"), [] { return new TForm_EdiKelpa; });
}

} // namespace cv::loads::orders
