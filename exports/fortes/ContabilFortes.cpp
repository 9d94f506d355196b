/*
 * Runs the accounting export for three layouts: it counts the period's bills, gathers the values
 * of the installation and branch, reads clients, bills and invoices from the server, and writes
 * the lines ArquivoFortes builds. TelaFortes holds the whole run in gera and switches on the
 * version; the derived screens supply the file names, and the 82 one also the value table and the
 * page of faults. The run's steps share a few datasets and close them after reading, so a step
 * must be done with one before the next opens it. Faults gather in m_erros, emptied when a run
 * starts and shown when it ends.
 */
#include "exports/fortes/ContabilFortes.h"

#include "exports/Consultas.h"
#include "exports/Instalacao.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "registers/Comum.h"
#include "shell/Config.h"
#include "shell/Conexao.h"
#include "shell/DadoDaInstalacao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QHash>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace cv::exports::fortes {

namespace {

using frame::ArquivoDaTela;
using frame::DeclaracaoDaExportacao;
using frame::ErroDaExportacao;
using frame::ExecucaoDaExportacao;

// Accented literals must pass through here: their bytes are read as UTF-8, while QLatin1String
// would turn one accented letter into two characters.
QString u8(const char *s) { return QString::fromUtf8(s); }
const QString SemMovimento = QString::fromUtf8("Sem Movimento para este Período");


QString texto(const data::ClientDataSet *ds, const char *campo) { return ds->fieldByName(QLatin1String(campo))->asString(); }
double numero(const data::ClientDataSet *ds, const char *campo) { return ds->fieldByName(QLatin1String(campo))->asFloat(); }
// The time of day is dropped, since the bills and invoices carry a plain date.
QDate dia(const data::ClientDataSet *ds, const char *campo) { return ds->fieldByName(QLatin1String(campo))->asDateTime().date(); }

data::Param textoDoParametro(const char *nome, const QString &valor) { return data::Param{QLatin1String(nome), valor, data::FieldType::String}; }

// Holds what the three layouts declare alike, such as the two report captions; the 82 screen adds
// its pages to the result.
DeclaracaoDaExportacao declaracaoFortes(const char *nome, const char *legenda, QList<ArquivoDaTela> arquivos, bool filialSelecionada,
                                  const QDate &hoje)
{
    DeclaracaoDaExportacao d;
    d.nome = QLatin1String(nome);
    d.legenda = u8(legenda);
    d.arquivos = std::move(arquivos);
    d.filialSelecionada = filialSelecionada;
    d.relatorios = {u8("Relatório de ICMS Arquivo"), u8("Relatorio para a Contabilidade")};
    d.hoje = hoje;
    return d;
}

// The field names given here are looked up again as text by gera, mensagemFinal and
// ComboBox_FilialChange, so a name changed in a declaration must change there too.
ArquivoDaTela arquivoDaTela(const char *edit, const char *botao, const char *rotulo, const QString &padrao, bool visivel = true)
{
    ArquivoDaTela a;
    a.edit = edit;
    a.botao = botao;
    a.rotulo = u8(rotulo);
    a.padrao = padrao;
    a.visivel = visivel;
    return a;
}

} // namespace

// Layout 36 gets no commercial connection: m_comercial stays null, which atribuiCodigos tests. In
// the body `this->operacional()` is needed because the constructor's parameter has the same name
// and would hide the accessor.
TelaFortes::TelaFortes(Versao versao, DeclaracaoDaExportacao d, remote::ConnectionBroker *operacional,
                       remote::ConnectionBroker *comercial, QWidget *parent)
    : TelaDeExportacao(std::move(d), operacional, parent), m_versao(versao),
      m_comercial(versao == Versao::V36 ? nullptr : shell::brokerDaTela(comercial, QStringLiteral("Comercial")))
{
    const QString geral = QStringLiteral("DataSetProvider_Geral");
    ClientDataSet_Cliente = registers::novoDataSet(this, "ClientDataSet_Cliente", this->operacional(), geral);
    ClientDataSet_Conhecimento = registers::novoDataSet(this, "ClientDataSet_Conhecimento", this->operacional(), geral);
    ClientDataSet_NotaFiscal = registers::novoDataSet(this, "ClientDataSet_NotaFiscal", this->operacional(), geral);
    ClientDataSet_Geral2 = registers::novoDataSet(this, "ClientDataSet_Geral2", this->operacional(), geral);
}

// The paths come from the fields when the message is built, so it shows what the screen holds at
// that moment.
QString TelaFortes::mensagemFinal() const
{
    return QStringLiteral("Os Arquivo ") + edit("Edit_Cliente")->text().trimmed() + QStringLiteral(" e ")
           + edit("Edit_Saidas")->text().trimmed() + QStringLiteral(" foram Gerados com Sucesso...");
}

// Gathers what ArquivoFortes needs beyond the rows. The branch's settings and the firm's code are
// filled for layout 82; the other layouts leave them empty, and their records do not use them.
ParametrosFortes TelaFortes::parametrosDoArquivo()
{
    const shell::TConfig &c = shell::Config();
    ParametrosFortes p;
    p.instalacao = instalacao::nome(c);
    p.razaoSocial = c.RazaoSocial;
    p.optanteCte = c.OptanteCte;
    p.hoje = declaracao().hoje;
    p.inicio = inicio();
    p.fim = fim();
    p.usarTabela = usaTabela();
    p.faixas = faixas();
    if (m_versao == Versao::V82) {
        // ClientDataSet_Geral2 also serves the bill count in gera, which closes it before this
        // runs. When the branch has no row, the establishment and series stay empty and the run
        // goes on.
        frame::abreSelecao(ClientDataSet_Geral2, consulta::FilialFortes, {textoDoParametro("Filial", filial())});
        if (!ClientDataSet_Geral2->isEmpty()) {
            p.estabelecimento = texto(ClientDataSet_Geral2, "EstabelecimentoFortes");
            p.serieFortes = texto(ClientDataSet_Geral2, "SerieFortes");
        }
        ClientDataSet_Geral2->close();
        // The choice follows the header: the installations whose 82 file opens with CAB-EMPRESA
        // need a code, and the table rule is asked before the JLM one. For the others there is no
        // key, so nothing is demanded.
        const char *chave = instalacao::fortesComTabelaDeValores(p.instalacao) ? instalacao::chave::CodigoFortesCabrunel
                            : instalacao::daJlm(p.instalacao)           ? instalacao::chave::CodigoFortesJlm
                                                                               : nullptr;
        if (chave) {
            p.codigoDaEmpresa = shell::dadoDaInstalacao(chave);
            // A blank code stops the run here, and gera calls this method ahead of opening the
            // output file.
            if (p.codigoDaEmpresa.trimmed().isEmpty())
                throw ErroDaExportacao(instalacao::faltaDadoDaInstalacao(chave));
        }
    }
    return p;
}

// Sends the CNPJs in one call, one argument for each. The codes do not come back through this
// method, so the caller has to read the clients again to see them.
void TelaFortes::atribuiCodigos(const QStringList &cnpjs)
{
    if (cnpjs.isEmpty() || !m_comercial)
        return;
    remote::Args args;
    for (const QString &c : cnpjs)
        args << remote::Arg(c);
    m_comercial->appServer().call(QStringLiteral("AtribuiCodigosDeClientes"), args);
}

// Can run twice in one export, the second time to pick up codes just assigned, so it keeps no
// state: it opens the query, copies the rows into plain values and closes the dataset.
QList<ClienteFortes> TelaFortes::leClientes(ExecucaoDaExportacao &run, const QString &espera)
{
    QList<data::Param> params = parametros(QStringLiteral("FilialLancamento"), QStringLiteral("DataDeEmissaoInicio"),
                                           QStringLiteral("DataDeEmissaoFim"));
    params << textoDoParametro("TipoDeContato", QStringLiteral("TELEFONE COMERCIAL"));
    // The two queries take different parameters: 82 a print situation and a series, the other
    // layouts two situations. The names must match the query picked below, so change both
    // together.
    if (m_versao == Versao::V82)
        params << textoDoParametro("SituacaoDaImpressaoDoCtrc", QStringLiteral("AGUARDANDO IMPRESSAO"))
               << textoDoParametro("SerieDoConhecimento", QStringLiteral("UNI"));
    else
        params << textoDoParametro("Situacao1", QStringLiteral("CANCELADO")) << textoDoParametro("Situacao2", QStringLiteral("DOCUMENTO IMPRESSO"));
    run.seleciona(espera, [&] {
        frame::abreSelecao(ClientDataSet_Cliente, m_versao == Versao::V82 ? consulta::ClientesFortes82 : consulta::ClientesFortes55, params);
    });
    QList<ClienteFortes> out;
    data::ClientDataSet *ds = ClientDataSet_Cliente;
    for (ds->first(); !ds->eof(); ds->next()) {
        ClienteFortes c;
        c.codigo = texto(ds, "CodigoDoCliente");
        c.cnpj = texto(ds, "Cnpj");
        c.inscricao = texto(ds, "Inscricao");
        c.razaoSocial = texto(ds, "RazaoSocial");
        c.endereco = texto(ds, "Endereco");
        c.numero = texto(ds, "Numero");
        c.complemento = texto(ds, "ComplementoEndereco");
        c.bairro = texto(ds, "Bairro");
        c.cidade = texto(ds, "Cidade");
        c.uf = texto(ds, "Uf");
        c.cep = texto(ds, "Cep");
        c.codigoIbge = texto(ds, "CodigoIBGE");
        out << c;
    }
    ds->close();
    return out;
}

// The order of the reads matters. Missing client codes are assigned first, because the bills bring
// the sender's and recipient's codes and would otherwise be read without them. Bills come before
// invoices, because in 82 an invoice is filed under the position of its bill.
DadosFortes TelaFortes::leDados(ExecucaoDaExportacao &run)
{
    DadosFortes d;
    const QList<data::Param> periodo = parametros(QStringLiteral("FilialLancamento"), QStringLiteral("DataDeEmissaoInicio"),
                                                  QStringLiteral("DataDeEmissaoFim"));
    const QString pesquisando = u8("Aguarde! Pesquisando Clientes...");
    d.clientes = leClientes(run, pesquisando);
    // Layout 36 is left out: it has no commercial connection to assign codes through.
    if (m_versao != Versao::V36) {
        // the file names clients by code: the server gives one to each that has none, then the
        // rows are read again with them
        QStringList semCodigo;
        // The same client may stand in several rows, so a CNPJ already listed is skipped and sent
        // once.
        for (const ClienteFortes &c : d.clientes)
            if (c.codigo.trimmed().isEmpty() && !semCodigo.contains(c.cnpj))
                semCodigo << c.cnpj;
        if (!semCodigo.isEmpty()) {
            atribuiCodigos(semCodigo);
            d.clientes = leClientes(run, m_versao == Versao::V82 ? u8("Aguarde! Gerando o Arquivo...") : pesquisando);
        }
    }

    QList<data::Param> params = periodo;
    // For layouts 55 and 36 the bills are filtered by branch and period alone, with the same query
    // and parameters as the count in gera.
    if (m_versao == Versao::V82)
        params << textoDoParametro("SituacaoDaImpressaoDoCtrc", QStringLiteral("AGUARDANDO IMPRESSAO"))
               << textoDoParametro("SerieDoConhecimento", QStringLiteral("UNI"));
    frame::abreSelecao(ClientDataSet_Conhecimento, m_versao == Versao::V82 ? consulta::ConhecimentosFortes82 : consulta::ConhecimentosFortes55, params);
    data::ClientDataSet *ds = ClientDataSet_Conhecimento;
    // Maps branch and control number to the bill's position in d.conhecimentos, so that an invoice
    // row finds its bill without a search through the list.
    QHash<QString, int> indice;
    for (ds->first(); !ds->eof(); ds->next()) {
        ConhecimentoFortes b;
        b.conhecimento = texto(ds, "Conhecimento");
        b.situacao = texto(ds, "SituacaoDaImpressaoDoCtrc");
        b.cifFob = texto(ds, "CifFob");
        b.classeCfop = texto(ds, "ClasseCfop");
        b.cfop = texto(ds, "Cfop");
        b.remetenteCodigo = texto(ds, "RemetenteCodigo");
        b.destinatarioCodigo = texto(ds, "DestinatarioCodigo");
        b.ufRem = texto(ds, "UfRem");
        b.ibgeRem = texto(ds, "IBGERem");
        b.ufDes = texto(ds, "UfDes");
        b.ibgeDes = texto(ds, "IBGEDes");
        b.emissao = dia(ds, "DataDeEmissao");
        b.freteTotal = numero(ds, "FreteTotal");
        b.freteBase = numero(ds, "FreteBaseDeCalculo");
        b.aliquota = numero(ds, "FreteAliquotaIcms");
        b.freteIcms = numero(ds, "FreteIcms");
        b.volumes = ds->fieldByName(QStringLiteral("Volumes"))->asLargeInt();
        // Read for 82 alone; ArquivoFortes::documento does not look at these three in the other
        // layouts.
        if (m_versao == Versao::V82) {
            b.aidf = texto(ds, "AIDF");
            b.dacte = texto(ds, "DACTE");
            b.regimeDoPagador = texto(ds, "RegimeDeApuracao");
        }
        // Inserted before the bill is appended, so the list's size is the position the bill is
        // about to take: the first one gets 0. Both parts are trimmed here and in the lookup
        // below, or padded columns would not match. If a key came twice, the later row would
        // replace the earlier one.
        indice.insert(texto(ds, "FilialLancamento").trimmed() + u'/' + texto(ds, "Controle").trimmed(), int(d.conhecimentos.size()));
        d.conhecimentos << b;
    }
    ds->close();
    // the count said there were bills and now there are none: they changed between the reads
    if (m_versao == Versao::V82 && d.conhecimentos.isEmpty())
        throw ErroDaExportacao(SemMovimento);

    // Starts again from the period, so the parameters added for the bills are not carried over and
    // doubled.
    params = periodo;
    if (m_versao == Versao::V82)
        params << textoDoParametro("SituacaoDaImpressaoDoCtrc", QStringLiteral("AGUARDANDO IMPRESSAO"))
               << textoDoParametro("SerieDoConhecimento", QStringLiteral("UNI"));
    else
        params << textoDoParametro("Situacao1", QStringLiteral("CANCELADO")) << textoDoParametro("Situacao2", QStringLiteral("DOCUMENTO IMPRESSO"));
    frame::abreSelecao(ClientDataSet_NotaFiscal, m_versao == Versao::V82 ? consulta::NotasFortes82 : consulta::NotasFortes55, params);
    // Gives each bill a list, empty until an invoice arrives, which keeps the two lists parallel
    // and makes the index below valid.
    d.notasDoConhecimento.resize(d.conhecimentos.size());
    ds = ClientDataSet_NotaFiscal;
    for (ds->first(); !ds->eof(); ds->next()) {
        NotaFortes n;
        n.notaFiscal = texto(ds, "NotaFiscal");
        n.valor = numero(ds, "ValorDaNota");
        n.emissao = dia(ds, "DataDeEmissao");
        if (m_versao == Versao::V82) {
            n.danfe = texto(ds, "DANFE");
            // An invoice whose bill was not among the rows read gets -1 and is left out of the
            // file.
            const int i = indice.value(texto(ds, "FilialLancamento").trimmed() + u'/' + texto(ds, "Controle").trimmed(), -1);
            if (i >= 0)
                d.notasDoConhecimento[i] << n;
        } else {
            d.notas << n;
        }
    }
    ds->close();
    return d;
}

// Sets up the steps and hands them to executa at the end. The lambdas hold local variables by
// reference, so they are usable only while this method is running.
void TelaFortes::gera()
{
    // Clearing and showing at once empties the list of the previous run before the new one begins.
    m_erros.clear();
    mostraErros();
    ParametrosFortes par;
    ExecucaoDaExportacao::Passos p;
    p.espera = u8("Aguarde! Pesquisando Conhecimentos...");
    p.semMovimento = SemMovimento;
    p.seleciona = [&] {
        QList<data::Param> params = parametros(QStringLiteral("FilialLancamento"), QStringLiteral("DataDeEmissaoInicio"),
                                               QStringLiteral("DataDeEmissaoFim"));
        // 82 asks the server for a count, which comes back as one row; the other layouts open the
        // bills themselves and count the rows. Either way the dataset is closed again, because
        // later steps reuse it.
        if (m_versao == Versao::V82) {
            params << textoDoParametro("SituacaoDaImpressaoDoCtrc", QStringLiteral("AGUARDANDO IMPRESSAO"))
                   << textoDoParametro("SerieDoConhecimento", QStringLiteral("UNI"));
            frame::abreSelecao(ClientDataSet_Geral2, consulta::ContagemFortes82, params);
            const int n = int(numero(ClientDataSet_Geral2, "Registros"));
            ClientDataSet_Geral2->close();
            return n;
        }
        frame::abreSelecao(ClientDataSet_Conhecimento, consulta::ConhecimentosFortes55, params);
        const int n = ClientDataSet_Conhecimento->recordCount();
        ClientDataSet_Conhecimento->close();
        return n;
    };
    p.escreve = [&](ExecucaoDaExportacao &run) {
        // every installation value the file needs is there before anything is written
        par = parametrosDoArquivo();
        const QString saidas = caminho("Edit_Saidas");
        if (m_versao == Versao::V36) {
            // both folders, the clients' first, though only the bills' file is written
            const QString clientes = caminho("Edit_Cliente");
            if (!QDir().mkpath(QFileInfo(clientes).absolutePath()))
                throw ErroDaExportacao(u8("Não foi possível criar a pasta %1").arg(QDir::toNativeSeparators(QFileInfo(clientes).absolutePath())));
        }
        const int f = run.arquivo(saidas, m_versao == Versao::V36);
        const DadosFortes dados = leDados(run);
        // Must equal the number of times escreveArquivo calls its step function: 2 clients, 3
        // bills and 4 invoices give 9, with header and trailer left out. In 82 dados.notas is
        // empty, in the other layouts the lists by bill are, so no invoice counts twice.
        int total = int(dados.clientes.size() + dados.conhecimentos.size() + dados.notas.size());
        for (const auto &n : dados.notasDoConhecimento)
            total += int(n.size());
        run.progresso(total);
        const ArquivoFortes arquivo(m_versao, par);
        // m_erros is a member, not a local, so that the faults outlive the writing and can be
        // shown by mostraErros.
        escreveArquivo(arquivo, dados, [&](const QString &l) { run.linha(f, l); }, [&] { run.passo(); }, &m_erros);
    };
    // Faults do not stop the export: they are put on the screen and the closing message is still
    // returned.
    p.mensagemFinal = [this] {
        mostraErros();
        return mensagemFinal();
    };
    execucao().executa(p);
}

// ---- layout 82 ------------------------------------------------------------------------

TForm_ContabilFortes70::TForm_ContabilFortes70(remote::ConnectionBroker *operacional, remote::ConnectionBroker *comercial,
                                               QWidget *parent, const QDate &hoje)
    : TelaFortes(Versao::V82,
                 [&] {
                     // Built in a lambda because the base class needs the finished declaration,
                     // pages included, before this constructor's body runs.
                     auto d = declaracaoFortes("Form_ContabilFortes70", "Integração Sistema Fortes Versão 82",
                                         {arquivoDaTela("Edit_Cliente", "SpeedButton_ArqHum", "Clientes", {}, false),
                                          arquivoDaTela("Edit_Saidas", "SpeedButtonArqDois", "Conhecimentos", {})},
                                         true, hoje);
                     // The order of the pages is relied on elsewhere: the constructor puts the
                     // memo on page 1, and mostraErros switches between 0 and 1.
                     d.paginas = {u8("Parâmetros"), QStringLiteral("Erros")};
                     return d;
                 }(),
                 operacional, comercial, parent)
{
    auto *erros = PageControl_Central->widget(1);
    Memo_Erro = new QPlainTextEdit(erros);
    Memo_Erro->setObjectName(QStringLiteral("Memo_Erro"));
    Memo_Erro->setReadOnly(true);
    QFont fonte(QStringLiteral("Courier New"));
    fonte.setBold(true);
    Memo_Erro->setFont(fonte);
    Memo_Erro->setStyleSheet(QStringLiteral("color: red;"));
    erros->layout()->addWidget(Memo_Erro);

    CheckBox_Tabela = new QCheckBox(QStringLiteral("Usar Tabela"), this);
    CheckBox_Tabela->setObjectName(QStringLiteral("CheckBox_Tabela"));
    // The box is hidden, not left out, at installations without the table, so usaTabela can read
    // it in either case.
    CheckBox_Tabela->setVisible(instalacao::fortesComTabelaDeValores(instalacao::nome(shell::Config())));
    opcoes()->addWidget(CheckBox_Tabela);
    ClientDataSet_Valores = registers::novoDataSet(this, "ClientDataSet_Valores", this->operacional(), QStringLiteral("DataSetProvider_Geral"));
    // `clicked` comes from the user and not from setChecked, so unticking the box inside the
    // handler does not call the handler again.
    connect(CheckBox_Tabela, &QCheckBox::clicked, this, &TForm_ContabilFortes70::CheckBox_TabelaClick);
    connect(ComboBox_Filial, &QComboBox::currentIndexChanged, this, &TForm_ContabilFortes70::ComboBox_FilialChange);
    // The declaration leaves the path of Edit_Saidas empty, so the first name is made here instead
    // of waiting for a change of branch.
    ComboBox_FilialChange();
}

// Replaces the whole path, so a name typed by hand is lost when the branch changes.
void TForm_ContabilFortes70::ComboBox_FilialChange()
{
    // a name made of the branch's entry: its characters stay inside the folder
    edit("Edit_Saidas")->setText(QStringLiteral("C:\\Carrovelox 3.0\\SAIDA_") + frame::pedacoDoNome(ComboBox_Filial->currentText().trimmed())
                                 + QStringLiteral(".FS"));
}

// Closing first means that unticking drops the table and ticking again reads it afresh from the
// server.
void TForm_ContabilFortes70::CheckBox_TabelaClick()
{
    ClientDataSet_Valores->close();
    if (!CheckBox_Tabela->isChecked())
        return;
    try {
        frame::abreSelecao(ClientDataSet_Valores, consulta::IcmsCabrunel, {});
    } catch (const data::RemoteError &e) {
        // A table that failed to load must not look as if it were in use, so the box goes back to
        // unticked before the message appears.
        CheckBox_Tabela->setChecked(false);
        ui::messageBox(e.message(), {}, ui::MessageButtons::Ok, ui::MessageIcon::Error);
    }
}

// Both tests are needed: a ticked box alone does not prove that the table is open.
bool TForm_ContabilFortes70::usaTabela() const { return CheckBox_Tabela->isChecked() && ClientDataSet_Valores->active(); }

// Copies the bands in the dataset's order, and gives an empty list when the table is not in use.
// Although const, it moves the dataset's cursor and leaves it at the end.
QList<FaixaDeValor> TForm_ContabilFortes70::faixas() const
{
    QList<FaixaDeValor> out;
    if (!usaTabela())
        return out;
    data::ClientDataSet *ds = ClientDataSet_Valores;
    for (ds->first(); !ds->eof(); ds->next())
        out << FaixaDeValor{numero(ds, "De"), numero(ds, "Ate"), numero(ds, "Valor")};
    return out;
}

// Writes one fault to a line and brings its page forward; with no faults it empties the memo and
// returns to the parameters.
void TForm_ContabilFortes70::mostraErros()
{
    Memo_Erro->setPlainText(m_erros.join(u'\n'));
    PageControl_Central->setCurrentIndex(m_erros.isEmpty() ? 0 : 1);
}

// ---- layouts 55 and 36 ----------------------------------------------------------------

TForm_ContabilFortes55::TForm_ContabilFortes55(remote::ConnectionBroker *operacional, remote::ConnectionBroker *comercial,
                                               QWidget *parent, const QDate &hoje)
    : TelaFortes(Versao::V55,
                 declaracaoFortes("Form_ContabilFortes55", "Integração Sistema Fortes Versão 55",
                            {arquivoDaTela("Edit_Cliente", "SpeedButton_ArqHum", "Clientes", {}, false),
                             arquivoDaTela("Edit_Saidas", "SpeedButtonArqDois", "Conhecimentos", QStringLiteral("C:\\Carrovelox 3.0\\SAIDA.FS"))},
                            false, hoje),
                 operacional, comercial, parent)
{
}

namespace {
// A free function, since the paths are needed for the base class's arguments, before the screen
// exists. "SAIDA" gives C:\Carrovelox\SAIDA.042 where the installation rule holds and
// C:\Carrovelox\SAIDA.TXT elsewhere.
QString arquivo36(const char *nome)
{
    const bool kdw = instalacao::arquivosContabeisEm042(instalacao::nome(shell::Config()));
    return QStringLiteral("C:\\Carrovelox\\") + QLatin1String(nome) + (kdw ? QStringLiteral(".042") : QStringLiteral(".TXT"));
}
} // namespace

// Takes no commercial connection and passes null for it, in line with the base constructor, which
// ignores that argument for layout 36.
TForm_ContabilFortes::TForm_ContabilFortes(remote::ConnectionBroker *operacional, QWidget *parent, const QDate &hoje)
    : TelaFortes(Versao::V36,
                 declaracaoFortes("Form_ContabilFortes", "Integração Sistema Fortes Versão 36",
                            {arquivoDaTela("Edit_Cliente", "SpeedButton_ArqHum", "Clientes", arquivo36("CLIENTE")),
                             arquivoDaTela("Edit_Saidas", "SpeedButtonArqDois", "Conhecimentos", arquivo36("SAIDA"))},
                            false, hoje),
                 operacional, nullptr, parent)
{
}

// The screens are made on demand with default arguments, so the constructors must cope with having
// no connection, parent or date passed in. Must run before a screen is asked for by name.
void registraTelasFortes()
{
    ui::registerScreen(QStringLiteral("TForm_ContabilFortes70"), [] { return new TForm_ContabilFortes70; });
    ui::registerScreen(QStringLiteral("TForm_ContabilFortes55"), [] { return new TForm_ContabilFortes55; });
    ui::registerScreen(QStringLiteral("TForm_ContabilFortes"), [] { return new TForm_ContabilFortes; });
}

} // namespace cv::exports::fortes
