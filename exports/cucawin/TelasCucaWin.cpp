/*
 * Runs three accounting export screens: server rows become plain values, and the builders of
 * ArquivoFml turn these into the lines of a file. The two FML screens share TelaFml and differ by
 * Sistema, by the factor and by an error page; the 2009 screen reads and writes in its own way. In
 * both designs gera() fills a Passos with the select, write and final message steps and hands it
 * to execucao(). The reports reuse the same bill queries, so what is checked on paper follows what
 * the file holds.
 */
#include "exports/cucawin/TelasCucaWin.h"

#include "exports/Consultas.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "registers/Comum.h"
#include "shell/Config.h"
#include "shell/Conexao.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFont>
#include <QFormLayout>
#include <QHash>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace cv::exports::cucawin {

namespace {

using frame::ExecucaoDaExportacao;

data::Param textoFml(const char *n, const QString &v) { return data::Param{QLatin1String(n), v, data::FieldType::String}; }


// Short readers for one column of the current row: text, number and date. A value that can't be
// turned into a date gives a null QDate. A local named d, t or v hides the helper of that name, so
// take care when naming variables in the functions below.
QString t(const data::ClientDataSet &ds, const char *n) { return ds.fieldByName(QLatin1String(n))->asString(); }
double v(const data::ClientDataSet &ds, const char *n) { return ds.fieldByName(QLatin1String(n))->asFloat(); }
QDate d(const data::ClientDataSet &ds, const char *n) { return ds.fieldByName(QLatin1String(n))->value().toDate(); }
// Key that ties items, CFOP rows and notes to their document. Both parts are trimmed, so blank
// padding in one query and none in another still match. The bar keeps pairs apart: branch "1" with
// control "23" gives "1|23", branch "12" with control "3" gives "12|3".
QString chave(const data::ClientDataSet &ds) { return t(ds, "FilialLancamento").trimmed() + u'|' + t(ds, "Controle").trimmed(); }

// Copies the open selection into values, so the caller can close the data set before the next
// query. The braces fill ParticipanteFml by position, not by name: the column Contato goes into
// telefone and Nome into contato. Reordering the struct's fields would shift the data without a
// compile error wherever the types still agree.
QList<ParticipanteFml> participantes(data::ClientDataSet &k)
{
    QList<ParticipanteFml> r;
    for (k.first(); !k.eof(); k.next())
        r << ParticipanteFml{t(k, "Cnpj"),   t(k, "Inscricao"), t(k, "RazaoSocial"), t(k, "TipoDeEndereco"), t(k, "Endereco"), t(k, "Numero"),
                             t(k, "Bairro"), t(k, "Cidade"),    t(k, "Uf"),          t(k, "Cep"),            t(k, "Contato"),  t(k, "Nome"),
                             d(k, "Cadastro")};
    return r;
}

// The order counts: ligaRelatorios ties the first button to the ICMS report and the second to the
// accounting one.
const QStringList relatoriosDasTelas{QString::fromUtf8("Relatório de ICMS Arquivo"), QStringLiteral("Relatorio para a Contabilidade")};

// The object name given here is the key by which edit() and caminho() find the file name later on,
// so the text must stay the same in all those places.
frame::ArquivoDaTela arquivoGerado(const QString &padrao)
{
    frame::ArquivoDaTela a;
    a.edit = "Edit_ArquivoGerado";
    a.botao = "SpeedButton_ArqHum";
    a.rotulo = QStringLiteral("Arquivo Gerado");
    a.padrao = padrao;
    return a;
}

// Holds all that sets the two FML screens apart before they are built. Only CucaWin asks for a
// factor, and only Folhamatic declares two pages, which its constructor then takes by index 0 and
// 1.
frame::DeclaracaoDaExportacao declaracaoFml(Sistema s, const QDate &hoje)
{
    const bool cucawin = s == Sistema::CucaWin;
    frame::DeclaracaoDaExportacao d;
    d.nome = cucawin ? QStringLiteral("Form_ContabilCucaWin") : QStringLiteral("Form_ContabilFolhamatic");
    d.legenda = cucawin ? QString::fromUtf8("Integração Contabilidade CucaWin") : QString::fromUtf8("Integração Contabilidade Folhamatic");
    d.comFator = cucawin;
    // gera() cuts the company code out of the list entry at a fixed position, so another form of
    // entry here would need another cut there.
    d.filiais.forma = frame::FormaDaFilial::SiglaEmSeis;
    d.relatorios = relatoriosDasTelas;
    d.arquivos = {arquivoGerado(QString())};
    if (!cucawin)
        d.paginas = {QString::fromUtf8("Dados para a Geração do Arquivo"), QStringLiteral("Erros Encontrados")};
    d.hoje = hoje;
    return d;
}

// Builds the document chooser and puts it among the screen's options. TelaFml::gera() compares the
// chosen text with "CTRC" and takes any other entry for invoices, so these texts work as keys as
// well as labels.
QComboBox *listaCtrcOuNf(frame::TelaDeExportacao *tela, QVBoxLayout *opcoes, const QStringList &itens)
{
    auto *c = new QComboBox(tela);
    c->setObjectName(QStringLiteral("ComboBox_CtrcOuNf"));
    c->addItems(itens);
    c->setCurrentIndex(0);
    auto *f = new QFormLayout;
    f->addRow(QStringLiteral("Ctrc ou Nfs"), c);
    opcoes->addLayout(f);
    return c;
}

// Shows the report buttons and connects the first two by position. With the screen as context
// object, Qt drops the connections when the screen is destroyed, so the handlers' captured pointer
// isn't used after that.
void ligaRelatorios(frame::TelaDeExportacao *tela, const std::function<void()> &icms, const std::function<void()> &cidades)
{
    for (QPushButton *b : tela->botoesDeRelatorio)
        b->setVisible(true);
    QObject::connect(tela->botoesDeRelatorio.value(0), &QPushButton::clicked, tela, icms);
    QObject::connect(tela->botoesDeRelatorio.value(1), &QPushButton::clicked, tela, cidades);
}

}  // namespace

// The base class is built first, so its declaration has to come from the parameter sistema;
// m_sistema has no value yet at that point.
TelaFml::TelaFml(Sistema sistema, remote::ConnectionBroker *licenca, QWidget *parent, const QDate &hoje)
    : TelaDeExportacao(declaracaoFml(sistema, hoje), shell::brokerDaTela(licenca, QStringLiteral("Licenca")), parent), m_sistema(sistema)
{
    // The data sets are created with this screen as their owner argument and share one provider
    // name; which SQL each one runs is decided only when it is opened.
    const auto ds = [this](const char *nome) { return registers::novoDataSet(this, nome, operacional(), QStringLiteral("DataSetProvider_Geral")); };
    ClientDataSet_Cliente = ds("ClientDataSet_Cliente");
    ClientDataSet_Conhecimento = ds("ClientDataSet_Conhecimento");
    ClientDataSet_NotaFiscal = ds("ClientDataSet_NotaFiscal");
    ClientDataSet_Produtos = ds("ClientDataSet_Produtos");
    ClientDataSet_NotaFiscalSaida = ds("ClientDataSet_NotaFiscalSaida");
    ClientDataSet_NotaFiscalSaidaItem = ds("ClientDataSet_NotaFiscalSaidaItemE222");
    ClientDataSet_Cfop = ds("ClientDataSet_NotaFiscalSaidaCfop");
    ClientDataSet_Resumo = ds("ClientDataSet_Resumo");
    ComboBox_CtrcOuNf = listaCtrcOuNf(this, opcoes(), {QStringLiteral("CTRC"), QString::fromUtf8("NF SAÍDA")});
    // Keeps the file name in upper case while it is typed or set by code. setText fires
    // textChanged again, and the comparison ends that: "a.fml" becomes "A.FML", the second call
    // finds nothing to change and stops.
    if (QLineEdit *e = edit("Edit_ArquivoGerado"))
        connect(e, &QLineEdit::textChanged, e, [e](const QString &x) {
            if (x != x.toUpper())
                e->setText(x.toUpper());
        });
    ligaRelatorios(this, [this] { dxBarButton_RelatorioClick(); }, [this] { dxBarButton_RelatorioParaContabilidadeClick(); });
}

// Only CucaWin takes the factor from the screen; Folhamatic works with 100, as does a screen
// without the edit.
double TelaFml::fator() const { return m_sistema == Sistema::CucaWin && CurrencyEdit_Fator ? CurrencyEdit_Fator->value() : 100.0; }

// Reads the bills and their notes for the period and branch in p. Participants and company code
// stay empty here and are filled in by gera(). With a run, each query goes through seleciona with
// its waiting text; with a null run the queries are opened directly.
ConteudoFml TelaFml::leConhecimentos(ExecucaoDaExportacao *run, const data::Params &p)
{
    ConteudoFml c;
    const auto abre = [&](const char *espera, data::ClientDataSet *x, const char *sql) {
        if (run)
            run->seleciona(QString::fromUtf8(espera), [&] { frame::abreSelecao(x, sql, p); });
        else
            frame::abreSelecao(x, sql, p);
    };
    abre("Aguarde! Pesquisando Conhecimentos...Reg-E200 e E201", ClientDataSet_Conhecimento, consulta::ConhecimentosFml);
    abre("Aguarde! Pesquisando Notas Fiscais...Reg-E220", ClientDataSet_NotaFiscal, consulta::NotasDosConhecimentosFml);
    // The notes are grouped first, so each bill finds its own without a query per bill. The
    // control number alone serves as key because p holds a single branch; the 2009 screen, which
    // sets no branch, needs the branch in the key too.
    QHash<QString, QList<NotaDoConhecimentoFml>> notas;
    for (data::ClientDataSet *n = ClientDataSet_NotaFiscal; !n->eof(); n->next())
        notas[t(*n, "Controle").trimmed()] << NotaDoConhecimentoFml{t(*n, "SerieDaNota"), t(*n, "NotaFiscal"), v(*n, "ValorDaNota")};
    ClientDataSet_NotaFiscal->close();
    data::ClientDataSet &b = *ClientDataSet_Conhecimento;
    for (b.first(); !b.eof(); b.next()) {
        ConhecimentoFml x;
        x.filialLancamento = t(b, "FilialLancamento");
        x.controle = t(b, "Controle");
        x.serie = t(b, "SerieDoConhecimento");
        x.conhecimento = t(b, "Conhecimento");
        x.situacao = t(b, "SituacaoDaImpressaoDoCtrc");
        x.cifFob = t(b, "CifFob");
        x.classeCfop = t(b, "ClasseCfop");
        x.cfop = t(b, "Cfop");
        x.cnpjPagador = t(b, "CnpjResponsavelPeloFrete");
        x.ufPagador = t(b, "UfCliRespPeloFrete");
        x.cnpjRemetente = t(b, "CnpjRemetente");
        x.ufRemetente = t(b, "UfRem");
        x.inscricaoRemetente = t(b, "InscricaoRem");
        x.cnpjDestinatario = t(b, "CnpjDestinatario");
        x.ufDestinatario = t(b, "UfDes");
        x.inscricaoDestinatario = t(b, "InscricaoDes");
        x.emissao = d(b, "DataDeEmissao");
        x.freteTotal = v(b, "FreteTotal");
        x.base = v(b, "FreteBaseDeCalculo");
        x.aliquota = v(b, "FreteAliquotaIcms");
        x.icms = v(b, "FreteIcms");
        x.outros = v(b, "FreteOutros");
        // A bill without notes gets an empty list, as value() returns a default when the key is
        // missing.
        x.notas = notas.value(x.controle.trimmed());
        c.conhecimentos << x;
    }
    // the ICMS report checks the bills of this file
    m_ultimosConhecimentos = prosoft::conhecimentosDoDataSet(b);
    // Separate from the list, because a read that found no bills also counts as done and leaves
    // the list empty. The copy above must be taken while the data set is still open.
    m_temConhecimentos = true;
    b.close();
    return c;
}

// Reads products, invoices, CFOP rows and items, each into memory, and joins them by chave(). The
// children are grouped before the invoice loop starts, which therefore only looks them up. As with
// the bills, the participants and the company code are left to gera().
ConteudoFml TelaFml::leNotas(ExecucaoDaExportacao &run, const data::Params &p)
{
    ConteudoFml c;
    run.seleciona(QStringLiteral("Aguarde! Pesquisando Produtos...Reg-E020"), [&] { frame::abreSelecao(ClientDataSet_Produtos, consulta::ProdutosFml, p); });
    for (data::ClientDataSet *x = ClientDataSet_Produtos; !x->eof(); x->next())
        c.produtos << ProdutoFml{t(*x, "CodigoDoProduto"), t(*x, "Descricao"), t(*x, "Unidade"), d(*x, "UltimaAtualizacao")};
    ClientDataSet_Produtos->close();
    // the invoices, their items and their CFOP rows in one read each for the whole period
    run.seleciona(QString::fromUtf8("Aguarde! Pesquisando N.F Saída...Reg-E200 e E201"), [&] {
        frame::abreSelecao(ClientDataSet_NotaFiscalSaida, consulta::NotasDeSaidaFml, p);
        // The extra parameter goes into a temporary list; p itself stays unchanged for the item
        // query that follows.
        frame::abreSelecao(ClientDataSet_Cfop, consulta::CfopsFml, p + data::Params{textoFml("TipoDeOperacao", QStringLiteral("SAIDA"))});
    });
    run.seleciona(QString::fromUtf8("Aguarde! Pesquisando N.Fiscais Saída Itens...Reg-E222"), [&] { frame::abreSelecao(ClientDataSet_NotaFiscalSaidaItem, consulta::ItensFml, p); });
    QHash<QString, QList<ItemFml>> itens;
    for (data::ClientDataSet *x = ClientDataSet_NotaFiscalSaidaItem; !x->eof(); x->next())
        itens[chave(*x)] << ItemFml{t(*x, "Sequencia"),   t(*x, "CodigoDoProduto"), v(*x, "AliquotaDeIcms"), v(*x, "Quantidade"),
                                   v(*x, "TotalDoItem"), v(*x, "ValorUnitario"),   v(*x, "Icms")};
    ClientDataSet_NotaFiscalSaidaItem->close();
    QHash<QString, QList<CfopDaNotaFml>> cfops;
    // The sums start at zero because the items aren't attached to their invoice yet; the loop over
    // the invoices sets them.
    for (data::ClientDataSet *x = ClientDataSet_Cfop; !x->eof(); x->next())
        cfops[chave(*x)] << CfopDaNotaFml{t(*x, "ClasseCfop"), t(*x, "Cfop"), 0, 0};
    ClientDataSet_Cfop->close();
    for (data::ClientDataSet *x = ClientDataSet_NotaFiscalSaida; !x->eof(); x->next()) {
        NotaDeSaidaFml n;
        n.filialLancamento = t(*x, "FilialLancamento");
        n.controle = t(*x, "Controle");
        n.serie = t(*x, "SerieDaNotaFiscal");
        n.notaFiscal = t(*x, "NotaFiscal");
        n.situacao = t(*x, "Situacao");
        n.remetente = t(*x, "Remetente");
        n.ufRemetente = t(*x, "UfRemetente");
        n.destinatario = t(*x, "Destinatario");
        n.ufDestinatario = t(*x, "UfDestinatario");
        n.emissao = d(*x, "Emissao");
        n.aliquota = v(*x, "AliquotaDeIcms");
        n.valorDosClientes = v(*x, "ValorDosClientes");
        n.valorDoFrete = v(*x, "ValorDoFrete");
        n.freteSeguro = v(*x, "FreteSeguro");
        n.pesoBruto = v(*x, "PesoBruto");
        n.pesoLiquido = v(*x, "PesoLiquido");
        n.volumes = x->fieldByName(QStringLiteral("Volumes"))->value().toLongLong();
        n.transportadora = t(*x, "Transportadora");
        n.placa = t(*x, "Placa");
        n.especie = t(*x, "Especie");
        // Must come before the sums below, which are worked out from n.itens. An invoice with
        // items of 100 and 50 and two CFOP rows ends with 150 in both rows, so adding up the rows
        // of one invoice would count its items twice.
        n.itens = itens.value(chave(*x));
        n.cfops = cfops.value(chave(*x));
        // every CFOP row carries the sums of all the invoice's items
        for (CfopDaNotaFml &f : n.cfops) {
            f.total = n.totalDosItens();
            f.icms = n.icmsDosItens();
        }
        c.notas << n;
    }
    ClientDataSet_NotaFiscalSaida->close();
    return c;
}

// Prepares the parameters and the three steps of a run, then hands them to execucao(). The
// seleciona and escreve steps capture locals by reference, so they may only be called before this
// method returns.
void TelaFml::gera()
{
    const TipoDoArquivo tipo = ComboBox_CtrcOuNf->currentText() == QLatin1String("CTRC") ? TipoDoArquivo::Conhecimentos : TipoDoArquivo::Notas;
    const bool conhecimentos = tipo == TipoDoArquivo::Conhecimentos;
    // Each run writes the name anew from the document type and the branch, replacing what stood in
    // the edit. It has to happen before the write step, which takes its path from that edit.
    edit("Edit_ArquivoGerado")->setText(nomeDoArquivoFml(tipo, ComboBox_Filial ? ComboBox_Filial->currentText() : QString()));
    m_erros.clear();
    // These parameters serve the document queries. For bills they carry the series "UNI" and no
    // status; for invoices they carry two statuses and the series "ENTREGA".
    data::Params p = parametros(QString(), QStringLiteral("DataDeEmissaoInicio"), QStringLiteral("DataDeEmissaoFim"));
    p << textoFml("FilialLancamento", filial());
    if (conhecimentos)
        p << textoFml("SerieDoConhecimento", QStringLiteral("UNI"));
    else
        p << textoFml("Situacao1", QStringLiteral("CANCELADA")) << textoFml("Situacao2", QStringLiteral("NOTA FISCAL IMPRESSA"))
          << textoFml("SerieDaNotaFiscal", QStringLiteral("ENTREGA"));
    // A copy, so that the contact type and the bill statuses reach only the participants' query.
    // The invoice statuses are already in p, hence they are added here for bills alone.
    data::Params doParticipante = p;
    doParticipante << textoFml("TipoDeContato", QStringLiteral("TELEFONE COMERCIAL"));
    if (conhecimentos)
        doParticipante << textoFml("Situacao1", QStringLiteral("CANCELADO")) << textoFml("Situacao2", QStringLiteral("DOCUMENTO IMPRESSO"));

    ExecucaoDaExportacao::Passos passos;
    passos.espera = QStringLiteral("Aguarde! Pesquisando Clientes...E010");
    passos.semMovimento = QString::fromUtf8("Sem Movimento para este Período");
    // The count returned is that of the participants, not of the documents: the bills or invoices
    // are read only later, in the write step.
    passos.seleciona = [&] {
        frame::abreSelecao(ClientDataSet_Cliente, conhecimentos ? consulta::ParticipantesFmlDosConhecimentos : consulta::ParticipantesFmlDasNotas,
                doParticipante);
        return ClientDataSet_Cliente->recordCount();
    };
    passos.escreve = [&](ExecucaoDaExportacao &run) {
        const QList<ParticipanteFml> lidos = participantes(*ClientDataSet_Cliente);
        ClientDataSet_Cliente->close();
        ConteudoFml c = conhecimentos ? leConhecimentos(&run, p) : leNotas(run, p);
        // The read functions return a whole new ConteudoFml, so the participants and the company
        // code can only be put in afterwards.
        c.participantes = lidos;
        // Takes the code from the end of the list entry: in "01-MATRIZ-0007" the branch fills
        // positions 0 and 1, the six-letter sigla 3 to 8, and mid(10, 4) yields "0007". This holds
        // only while the sigla takes up exactly six places.
        c.empresa = ComboBox_Filial ? ComboBox_Filial->currentText().mid(10, 4) : QString();
        const int f = run.arquivo(caminho("Edit_ArquivoGerado"), true);
        // The line builder knows no file and no progress bar. These three callbacks pass its lines
        // to the opened file f, the count of each record type to the progress, and each step to
        // the run.
        SaidaFml saida;
        saida.linha = [&](const QString &l) { run.linha(f, l); };
        saida.tipoDeRegistro = [&](const char *, int quantos) { run.progresso(quantos); };
        saida.passo = [&] { run.passo(); };
        m_erros = escreveArquivoFml(m_sistema, tipo, c, fator(), saida);
    };
    // Shows the faults through aoTerminar() before the text is returned, also when the list is
    // empty, so that the Folhamatic page of an earlier run is refreshed or hidden. Any fault
    // replaces the success text.
    passos.mensagemFinal = [this] {
        aoTerminar(m_erros);
        if (!m_erros.isEmpty())
            return QString::fromUtf8("Existem Erros no Arquivo que não serão aceito pelo Sistema Folhamatic.\n"
                                     "Você deverá Acertar o Banco de Dados antes de Enviar este Arquivo...");
        return QStringLiteral("O Arquivo ") + edit("Edit_ArquivoGerado")->text().trimmed() + QStringLiteral(" foi Gerado com Sucesso...");
    };
    execucao().executa(passos);
}

// Uses the bills kept by leConhecimentos() if there are any from this opening. From then on the
// report stays with that last read, even when the period or branch on screen changes, until
// another bill file is generated.
void TelaFml::dxBarButton_RelatorioClick()
{
    QList<prosoft::ConhecimentoProSoft> bills = m_ultimosConhecimentos;
    if (!m_temConhecimentos) {
        // no bill file written on this opening yet: the report checks what that file would hold
        try {
            data::Params p = parametros(QString(), QStringLiteral("DataDeEmissaoInicio"), QStringLiteral("DataDeEmissaoFim"));
            // The same branch and series filters as gera() uses for bills, so the report sees the
            // same selection.
            p << textoFml("FilialLancamento", filial()) << textoFml("SerieDoConhecimento", QStringLiteral("UNI"));
            frame::abreSelecao(ClientDataSet_Conhecimento, consulta::ConhecimentosFml, p);
            // The result isn't kept in m_ultimosConhecimentos: until a bill file is generated,
            // each click reads again with the period and branch then on screen.
            bills = prosoft::conhecimentosDoDataSet(*ClientDataSet_Conhecimento);
            ClientDataSet_Conhecimento->close();
        } catch (const data::RemoteError &e) {
            ui::showMessage(e.message());
            return;
        }
    }
    prosoft::imprimeRelatorioDeIcms(*this, *ClientDataSet_Resumo, bills, shell::Config().Filial, fator());
}

void TelaFml::dxBarButton_RelatorioParaContabilidadeClick()
{
    prosoft::imprimeRelatorioParaContabilidade(*this, *ClientDataSet_Resumo, shell::Config().Filial, fator());
}

TForm_ContabilCucaWin::TForm_ContabilCucaWin(remote::ConnectionBroker *licenca, QWidget *parent, const QDate &hoje)
    : TelaFml(Sistema::CucaWin, licenca, parent, hoje)
{
}

// Fits the fault list into the second page. It relies on declaracaoFml having declared two pages
// for this system, as both are fetched by index.
TForm_ContabilFolhamatic::TForm_ContabilFolhamatic(remote::ConnectionBroker *licenca, QWidget *parent, const QDate &hoje)
    : TelaFml(Sistema::Folhamatic, licenca, parent, hoje)
{
    TabSheet_Geracao = PageControl_Central->widget(0);
    TabSheet_Geracao->setObjectName(QStringLiteral("TabSheet_Geracao"));
    TabSheet_Erros = PageControl_Central->widget(1);
    TabSheet_Erros->setObjectName(QStringLiteral("TabSheet_Erros"));
    Memo_Erros = new QPlainTextEdit(TabSheet_Erros);
    Memo_Erros->setObjectName(QStringLiteral("Memo_Erros"));
    Memo_Erros->setReadOnly(true);
    Memo_Erros->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo_Erros->setFont(QFont(QStringLiteral("Courier New"), 8));
    TabSheet_Erros->layout()->addWidget(Memo_Erros);
    // Hidden until a run finds faults; aoTerminar() decides on it after each run.
    PageControl_Central->setTabVisible(1, false);
    PageControl_Central->setCurrentIndex(0);
}

// Rewrites the whole list each time, so faults of an earlier run don't remain. The heading lines
// are set even without faults, but the page is then hidden; with at least one fault it is shown
// and brought to the front.
void TForm_ContabilFolhamatic::aoTerminar(const QStringList &erros)
{
    Memo_Erros->setPlainText((cabecalhoDosErros() + erros).join(u'\n'));
    PageControl_Central->setTabVisible(1, !erros.isEmpty());
    if (!erros.isEmpty())
        PageControl_Central->setCurrentIndex(1);
}

namespace {

frame::DeclaracaoDaExportacao declaracao2009(const QDate &hoje)
{
    frame::DeclaracaoDaExportacao d;
    d.nome = QStringLiteral("Form_ContabilCucaWin2009");
    d.legenda = QString::fromUtf8("Integração Contabilidade CucaWin 2009 B.1 ou Superior");
    // This screen sends no branch to its queries and cuts no company code out of the entry, so the
    // FML screens' form of the list isn't needed here.
    d.filiais.forma = frame::FormaDaFilial::SiglaEmSeisSemCodigo;
    d.relatorios = relatoriosDasTelas;
    // The proposed name comes from the configured trade name: " abc " gives "ABC.TXT".
    d.arquivos = {arquivoGerado(shell::Config().NomeFantasia.trimmed().toUpper() + QStringLiteral(".TXT"))};
    d.hoje = hoje;
    return d;
}

// Reads one of a bill's three parties from columns that differ only by suffix: "Uf" with "Rem"
// gives "UfRem". The CNPJ column is passed whole because its name doesn't follow that pattern.
ParteDoArquivo2009 parteDo2009(const data::ClientDataSet &b, const char *cnpj, const char *sufixo)
{
    const auto col = [&](const char *nome) { return t(b, (QByteArray(nome) + sufixo).constData()); };
    ParteDoArquivo2009 p;
    p.cnpj = t(b, cnpj);
    p.razaoSocial = col("RazaoSocial");
    p.uf = col("Uf");
    p.inscricao = col("Incricao");
    // Kept beside the text so that the line builder can tell a null registration from an empty
    // one. The column name must be spelled just as the query returns it, here and in the line
    // above.
    p.inscricaoNula = b.fieldByName(QLatin1String(QByteArray("Incricao") + sufixo))->isNull();
    p.ibge = col("Ibge");
    return p;
}

}  // namespace

TForm_ContabilCucaWin2009::TForm_ContabilCucaWin2009(remote::ConnectionBroker *licenca, QWidget *parent, const QDate &hoje)
    : TelaDeExportacao(declaracao2009(hoje), shell::brokerDaTela(licenca, QStringLiteral("Licenca")), parent)
{
    const auto ds = [this](const char *nome) { return registers::novoDataSet(this, nome, operacional(), QStringLiteral("DataSetProvider_Geral")); };
    ClientDataSet_Ctrc = ds("ClientDataSet_Ctrc");
    ClientDataSet_NotaFiscal = ds("ClientDataSet_NotaFiscal");
    ClientDataSet_Resumo = ds("ClientDataSet_Resumo");
    ClientDataSet_Geral3 = ds("ClientDataSet_Geral3");
    ComboBox_CtrcOuNf = listaCtrcOuNf(this, opcoes(), {QStringLiteral("CTRC")});
    ligaRelatorios(this, [this] { dxBarButton_RelatorioClick(); }, [this] { dxBarButton_RelatorioParaContabilidadeClick(); });
}

// Falls back to 100 when the screen has no factor edit.
double TForm_ContabilCucaWin2009::fator() const { return CurrencyEdit_Fator ? CurrencyEdit_Fator->value() : 100.0; }

// Serves both the file and the ICMS report, and shows no message of its own: a RemoteError goes on
// to the caller. The notes are read and grouped first, then each bill takes its list by branch and
// control, since two branches may use the same control number.
QList<Conhecimento2009> TForm_ContabilCucaWin2009::leConhecimentos()
{
    data::Params p = parametros(QString(), QStringLiteral("Emissao1"), QStringLiteral("Emissao2"));
    p << textoFml("Situacao1", QStringLiteral("DOCUMENTO IMPRESSO")) << textoFml("Situacao2", QStringLiteral("CANCELADO"));
    frame::abreSelecao(ClientDataSet_NotaFiscal, consulta::NotasDos2009, p);
    QHash<QString, QList<NotaDoConhecimentoFml>> notas;
    for (data::ClientDataSet *n = ClientDataSet_NotaFiscal; !n->eof(); n->next())
        notas[chave(*n)] << NotaDoConhecimentoFml{t(*n, "SerieDaNota"), t(*n, "NotaFiscal"), v(*n, "ValorDaNota")};
    ClientDataSet_NotaFiscal->close();
    frame::abreSelecao(ClientDataSet_Ctrc, consulta::Conhecimentos2009, p);
    QList<Conhecimento2009> r;
    for (data::ClientDataSet *b = ClientDataSet_Ctrc; !b->eof(); b->next()) {
        Conhecimento2009 x;
        x.serie = t(*b, "SerieDoConhecimento");
        x.conhecimento = t(*b, "Conhecimento");
        x.situacao = t(*b, "SituacaoDaImpressaoDoCtrc");
        x.cifFob = t(*b, "CifFob");
        x.classeCfop = t(*b, "ClasseCfop");
        x.cfop = t(*b, "Cfop");
        x.placa = t(*b, "PlacaDoVeiculo");
        x.ibgeColeta = t(*b, "IbgeColeta");
        x.emissao = d(*b, "DataDeEmissao");
        x.freteTotal = v(*b, "FreteTotal");
        x.base = v(*b, "FreteBaseDeCalculo");
        x.aliquota = v(*b, "FreteAliquotaIcms");
        x.icms = v(*b, "FreteIcms");
        x.fretePeso = v(*b, "FretePeso");
        x.pagador = parteDo2009(*b, "CnpjResponsavelPeloFrete", "Res");
        x.remetente = parteDo2009(*b, "CnpjRemetente", "Rem");
        x.destinatario = parteDo2009(*b, "CnpjDestinatario", "Des");
        x.notas = notas.value(chave(*b));
        r << x;
    }
    ClientDataSet_Ctrc->close();
    return r;
}

void TForm_ContabilCucaWin2009::gera()
{
    // Filled by the select step and read by the write step, which is why it lives outside both.
    // The steps hold references to it, so they must run before gera() returns.
    QList<Conhecimento2009> bills;
    ExecucaoDaExportacao::Passos passos;
    passos.semMovimento = QString::fromUtf8("Não há Movimento para o Período Informado...");
    passos.seleciona = [&] {
        bills = leConhecimentos();
        return int(bills.size());
    };
    passos.escreve = [&](ExecucaoDaExportacao &run) {
        const shell::TConfig &k = shell::Config();
        EmpresaDoArquivo2009 e{k.CnpjEmpresa, k.RazaoSocial, k.Inscricao, {}, k.Uf};
        // The company's city code isn't in the configuration and is looked up by city and state,
        // trimmed to match the names in the table. It goes into e before the first bill line is
        // built, as the builders receive e.
        frame::abreSelecao(ClientDataSet_Geral3, consulta::IbgeDaCidade, {textoFml("Cidade", k.Cidade.trimmed()), textoFml("Uf", k.Uf.trimmed())});
        e.ibge = t(*ClientDataSet_Geral3, "CodigoIBGE");
        ClientDataSet_Geral3->close();
        // the file lies where it is named; its folder is the user's to have
        const int f = run.arquivo(caminho("Edit_ArquivoGerado"), false);
        run.linha(f, QString::fromLatin1(CabecalhoDo2009));
        // Each bill gives its document line, its values line and then one line per note. Two bills
        // with three and no notes make 1 + (2 + 3) + (2 + 0) = 8 lines, heading included. Progress
        // moves once per bill, not per line.
        for (const Conhecimento2009 &b : bills) {
            run.linha(f, documentoDo2009(e, b, fator()));
            run.linha(f, valoresDo2009(e, b, fator()));
            for (const NotaDoConhecimentoFml &n : b.notas)
                run.linha(f, notaDo2009(b, n, fator()));
            run.passo();
        }
    };
    passos.mensagemFinal = [this] {
        return QStringLiteral("O Arquivo ") + edit("Edit_ArquivoGerado")->text().trimmed() + QStringLiteral(" foi Gerado com Sucesso...");
    };
    execucao().executa(passos);
}

// Reads the bills afresh on each click, unlike the FML screens, so the report follows the period
// now on screen. A server error shows its message and ends the method before anything is printed.
void TForm_ContabilCucaWin2009::dxBarButton_RelatorioClick()
{
    // the report checks the bills of this screen's own file: printed and cancelled, every branch
    QList<prosoft::ConhecimentoProSoft> bills;
    try {
        for (const Conhecimento2009 &b : leConhecimentos()) {
            prosoft::ConhecimentoProSoft x;
            x.conhecimento = b.conhecimento;
            x.classeCfop = b.classeCfop;
            x.cfop = b.cfop;
            x.situacao = b.situacao;
            // The report's type wants a date with time, so the issue date is set to midnight.
            x.emissao = QDateTime(b.emissao, QTime(0, 0));
            x.freteTotal = b.freteTotal;
            x.base = b.base;
            x.aliquota = b.aliquota;
            x.freteIcms = b.icms;
            bills << x;
        }
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return;
    }
    prosoft::imprimeRelatorioDeIcms(*this, *ClientDataSet_Resumo, bills, shell::Config().Filial, fator());
}

void TForm_ContabilCucaWin2009::dxBarButton_RelatorioParaContabilidadeClick()
{
    prosoft::imprimeRelatorioParaContabilidade(*this, *ClientDataSet_Resumo, shell::Config().Filial, fator());
}

// Makes the three screens available by class name. The lambdas build a new screen at each call,
// without a parent, so nothing is created at registration; the names are lookup keys and must
// match those used to open the screens.
void registraTelasCucaWin()
{
    ui::registerScreen(QStringLiteral("TForm_ContabilCucaWin"), [] { return new TForm_ContabilCucaWin; });
    ui::registerScreen(QStringLiteral("TForm_ContabilFolhamatic"), [] { return new TForm_ContabilFolhamatic; });
    ui::registerScreen(QStringLiteral("TForm_ContabilCucaWin2009"), [] { return new TForm_ContabilCucaWin2009; });
}

}  // namespace cv::exports::cucawin
