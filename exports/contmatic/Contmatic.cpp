/*
 * Writes one fixed-width line per bill of a branch and period, for three accounting screens. Each
 * constructor builds its form from declaracaoContmatic and creates the data set; gera then hands
 * the frame the steps that select the bills, write the lines and give the closing message. On the
 * way a row passes through leContmatic into a ConhecimentoContmatic, which registroR1,
 * registroContmatic2 or registroCtrcS turns into text by joining pieces of set width. The widths
 * add up to the record's length, so a piece that changes its width shifts whatever follows it.
 */
#include "exports/contmatic/Contmatic.h"

#include "exports/Consultas.h"
#include "exports/Instalacao.h"
#include "exports/ResumoPorCfop.h"
#include "platform/data/ClientDataSet.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/ScreenRegistry.h"
#include "registers/Comum.h"
#include "shell/Config.h"
#include "shell/Conexao.h"
#include "shell/Formatacao.h"

#include <QFont>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace cv::exports::contmatic {

namespace {

using frame::ExecucaoDaExportacao;

// Cuts before it pads, so a long name cannot push the fields behind it out of place.
QString textoContmatic(const QString &v, int n) { return shell::EspacosADireita(v.left(n), n); }
QString zeros(int n) { return QString(n, u'0'); }
QString ddMM(const QDate &d) { return d.toString(QStringLiteral("ddMM")); }
// Leaves out the first two characters of the trimmed number and takes the next six: 00123456 gives
// 123456. With an increment of 0 the call serves just for the zero padding.
QString numero(const QString &conhecimento) { return shell::IncrementaComZeros(conhecimento.trimmed().mid(2, 6), 0, 6); }
QString cfopContmatic(const ConhecimentoContmatic &b) { return shell::EspacosADireita(b.classeCfop.trimmed() + b.cfop.trimmed(), 5); }
// Cents without a separator: 123.45 becomes 000000012345. The 12 is a minimum width; arg does not
// cut a longer number.
QString centavos12(double v) { return QStringLiteral("%1").arg(emCentavos(v), 12, 10, QLatin1Char('0')); }
// The mask has no decimal places, so the records that use it carry whole currency units where R1
// carries cents.
QString unidades12(double v) { return shell::ZerosAEsquerda(text::formatFloat(u"############", v), 12); }
QString cnpjContmatic(const QString &d)
{
    // The digits are picked by their place in the mask: 12.345.678/0001-95 gives 12345678000195.
    // The document must arrive masked, as a bare number would lose digits here.
    if (d.contains(u'/'))
        return textoContmatic(d.mid(0, 2) + d.mid(3, 3) + d.mid(7, 3) + d.mid(11, 4) + d.mid(16, 2), 14);
    // Without a slash the CPF mask is assumed: 123.456.789-01 gives 12345678901 and three blanks.
    // An empty document gives 14 blanks.
    return textoContmatic(d.mid(0, 3) + d.mid(4, 3) + d.mid(8, 3) + d.mid(12, 2), 14);
}
// The exact word ISENTO, blanks around it aside, gives 1; an empty registration gives 0 like a
// filled one.
QChar contribuinte(const QString &inscricao) { return inscricao.trimmed() == QLatin1String("ISENTO") ? u'1' : u'0'; }
QString dipam(const QString &d) { return shell::IncrementaComZeros(d.trimmed(), 0, 4); }

enum class TelaContmatic { Primeira, Segunda, Folhamatic };

// Declares the three forms in one place: what does not depend on `tela` is common to them. The
// percentage field, the second page and the JLM file name belong to the first screen alone.
frame::DeclaracaoDaExportacao declaracaoContmatic(TelaContmatic tela, const QDate &hoje)
{
    const bool primeira = tela == TelaContmatic::Primeira;
    frame::DeclaracaoDaExportacao d;
    const bool folhamatic = tela == TelaContmatic::Folhamatic;
    d.nome = primeira ? QStringLiteral("Form_ImportarCTRCLonverde") : folhamatic ? QStringLiteral("Form_ImportarFolhamatic")
                                                                                  : QStringLiteral("Form_ImportarContimatic2");
    d.legenda = primeira     ? QStringLiteral("Integração Contabilidade (CONTMATIC) Versão 1.0")
                : folhamatic ? QStringLiteral("Integração Contabilidade (FOLHAMATIC) ")
                             : QStringLiteral("Integração Contabilidade (CONTMATIC) - Versão 2");
    d.maximizar = folhamatic;
    d.tipo = frame::TipoDeTela::Painel;
    d.textoDoGerar = QStringLiteral("Gerar Arquivo");
    d.rotuloDaQuantidade = QStringLiteral("Quantidade de CTRC");
    d.comFator = primeira;
    d.filiais.forma = frame::FormaDaFilial::TracoComEspacos;
    frame::ArquivoDaTela a;
    // The gera methods ask for the path by this name, caminho("Edit1"), so both must change
    // together.
    a.edit = "Edit1";
    a.botao = "SpeedButton1";
    a.rotulo = QStringLiteral("Arquivo:");
    const bool jlm = primeira && instalacao::daJlm(shell::Config().NomeFantasia);
    if (jlm) {
        // that installation keeps its own file name whatever the period
        a.padrao = QStringLiteral("C:\\CARROVELOX 3.0\\JLMTRANSPORTES.TXT");
    } else {
        a.padrao = primeira     ? QStringLiteral("C:\\Carrovelox 3.0\\CONTIMATIC.S")
                   : folhamatic ? QStringLiteral("C:\\CTRC.S")
                                : QStringLiteral("C:\\Carrovelox 3.0\\CTRC.S");
        // The month mask and the prefix make the default name follow the period, which is why the
        // JLM branch leaves both unset.
        a.padraoDaData = QStringLiteral("MM");
        a.prefixo = primeira ? QStringLiteral("CONTIMATIC.S") : QStringLiteral("CTRC.S");
    }
    d.arquivos = {a};
    // The first screen's constructor puts its memo on the page at index 1, so the order of these
    // titles matters.
    if (primeira)
        d.paginas = {QStringLiteral("Filtro de Dados"), QString::fromUtf8("Erros Código DIPAM")};
    d.hoje = hoje;
    return d;
}


// `primeira` must match the query that filled the set: true for ConhecimentosContmatic, false for
// ConhecimentosContmatic2. Fields of the branch not taken keep their defaults. Inscricao,
// RazaoSocial and Uf have the same column names in both, but describe the payer in the first and
// the sender in the second.
ConhecimentoContmatic leContmatic(const data::ClientDataSet &ds, bool primeira)
{
    const auto t = [&ds](const char *n) { return ds.fieldByName(QLatin1String(n))->asString(); };
    const auto v = [&ds](const char *n) { return ds.fieldByName(QLatin1String(n))->asFloat(); };
    ConhecimentoContmatic b;
    b.emissao = ds.fieldByName(QStringLiteral("DataDeEmissao"))->value().toDate();
    b.serie = t("SerieDoConhecimento");
    b.conhecimento = t("Conhecimento");
    b.classeCfop = t("ClasseCfop");
    b.cfop = t("Cfop");
    b.situacao = t("SituacaoDaImpressaoDoCtrc");
    b.especie = t("Especie");
    b.inscricao = t("Inscricao");
    b.razaoSocial = t("RazaoSocial");
    b.uf = t("Uf");
    b.valorDaNota = v("ValorDaNota");
    b.base = v("FreteBaseDeCalculo");
    b.aliquota = v("FreteAliquotaIcms");
    b.icms = v("FreteIcms");
    b.desconto = v("Desconto");
    if (primeira) {
        b.freteTotal = v("FreteTotal");
        // The payer's CNPJ is kept in cnpjDestinatario despite the field's name; registroR1 writes
        // it beside the payer's registration and name.
        b.cnpjDestinatario = t("CnpjResponsavelPeloFrete");
        b.cidade = t("Cidade");
        b.observacaoSt = t("Observacao");
        b.dipam = t("Dipam");
    } else {
        b.cnpjRemetente = t("CnpjRemetente");
    }
    return b;
}

}  // namespace

// A bill takes one of two paths, cancelled or normal, and both must end at 595 characters: 35 up
// to the operation, 402 of amounts, 158 of codes, party data and filler.
QString registroR1(const ConhecimentoContmatic &b, double p, bool jlm)
{
    QString r = QStringLiteral("R1") + ddMM(b.emissao) + ddMM(b.emissao) + QStringLiteral("00CTR");
    r += jlm ? textoContmatic(b.serie.left(1), 3) : textoContmatic(b.serie, 3);
    r += numero(b.conhecimento) + zeros(6);
    if (b.situacao.trimmed() == QLatin1String("CANCELADO")) {
        r += jlm ? cfopContmatic(b) : QString(5, u' ');
        // The 402 zeros cover the whole amount block of a normal bill: 12 + 12 + 6 + 12 + 12 + 12,
        // then 288, 12 and 36. The code 9900 stands where a normal bill has 0000.
        r += zeros(402) + contribuinte(b.inscricao) + QStringLiteral("9900");
        // Both branches fill 99 positions, 14 + 14 + 16 + 35 + 18 + 2 here and 44 + 35 + 20 below,
        // so the DIPAM code starts at the same place.
        if (jlm)
            r += textoContmatic(QStringLiteral("Cancelada"), 14) + cnpjContmatic(b.cnpjDestinatario) + textoContmatic(b.inscricao, 16) +
                 textoContmatic(b.razaoSocial, 35) + QString(18, u' ') + textoContmatic(b.uf, 2);
        else
            r += QString(44, u' ') + textoContmatic(QStringLiteral("NF.CANCELADA"), 35) + QString(20, u' ');
        return r + dipam(b.dipam) + QString(50, u' ');
    }
    double valor = b.freteTotal, imposto = b.icms;
    // at another percentage the freight is grossed up by its own ICMS; a bill at rate 100 has none to gross up
    if (std::llround(p * 100) != 10000) {
        // Freight 100 at 40 percent with a rate of 20: s is 40, 40 / 0.80 is 50, so the ICMS is 10
        // and the value 50. The stored ICMS plays no part. The tax is brought to cents before it
        // is added, so the value and the tax on the line agree. A rate of 100 would divide by
        // zero, hence the separate case.
        const double s = b.freteTotal * p / 100.0;
        imposto = b.aliquota >= 100 ? 0.0 : double(emCentavos(s / ((100.0 - b.aliquota) / 100.0) - s)) / 100.0;
        valor = s + imposto;
    }
    // The value goes into one of two columns: the taxed one, or the last one when the bill has a
    // tax substitution remark or a rate of 0. The column not used is zero.
    const bool tributado = b.observacaoSt.trimmed().isEmpty() && b.aliquota != 0;
    r += cfopContmatic(b) + centavos12(valor) + (tributado ? centavos12(valor) : zeros(12));
    // The rate has four implied decimals: 12 is written 120000.
    r += QStringLiteral("%1").arg(std::llround(b.aliquota * 10000), 6, 10, QLatin1Char('0'));
    r += centavos12(imposto) + zeros(12) + (tributado ? zeros(12) : centavos12(valor));
    // The discount follows the percentage but is not grossed up: 10 at 40 percent gives 4.00.
    r += zeros(288) + centavos12(b.desconto * p / 100.0) + zeros(36);
    r += contribuinte(b.inscricao) + QStringLiteral("0000") + QString(14, u' ');
    r += cnpjContmatic(b.cnpjDestinatario) + textoContmatic(b.inscricao, 16) + textoContmatic(b.razaoSocial, 35) + QString(18, u' ') +
         textoContmatic(b.uf, 2);
    return r + dipam(b.dipam) + QString(50, u' ');
}

// Unlike in R1, a cancelled bill keeps its amounts here and differs just by the code 99 in place
// of 00.
QString registroContmatic2(const ConhecimentoContmatic &b)
{
    const QString n = numero(b.conhecimento);
    QString r = ddMM(b.emissao) + textoContmatic(b.serie, 3) + n + n + cfopContmatic(b) + unidades12(b.valorDaNota) + unidades12(b.base);
    // The rate goes out as a whole percent of at least two digits, 7 as 07.
    r += text::formatFloat(u"00", b.aliquota) + unidades12(b.icms) + zeros(12) + ddMM(b.emissao) + b.emissao.toString(QStringLiteral("dd"));
    r += QString(2, u' ') + zeros(60) + (b.situacao.trimmed() == QLatin1String("CANCELADO") ? QStringLiteral("99") : QStringLiteral("00"));
    r += QStringLiteral("00") + QString(14, u' ') + textoContmatic(b.uf, 2) + cnpjContmatic(b.cnpjRemetente) + textoContmatic(b.inscricao, 16) +
         textoContmatic(b.razaoSocial, 35) + unidades12(b.desconto) + textoContmatic(b.especie, 3) + zeros(24) + QString(8, u' ') + zeros(12) +
         QString(4, u' ') + zeros(18) + contribuinte(b.inscricao) + zeros(11);
    return r;
}

// Starts like registroContmatic2 but has its own order of fields after the ICMS and no discount,
// so a change in one record does not carry over to the other.
QString registroCtrcS(const ConhecimentoContmatic &b)
{
    const QString n = numero(b.conhecimento);
    // the operation's four positions hold what fits, so the line keeps its width
    QString r = ddMM(b.emissao) + textoContmatic(b.serie, 3) + n + n + textoContmatic(b.classeCfop + b.cfop, 4) + unidades12(b.valorDaNota) +
                unidades12(b.base) + text::formatFloat(u"00", b.aliquota) + unidades12(b.icms) + ddMM(b.emissao) + QStringLiteral("00") +
                QString(2, u' ') + zeros(24) + (b.situacao.trimmed() == QLatin1String("CANCELADO") ? QStringLiteral("99") : QStringLiteral("00"));
    r += QStringLiteral("00") + QString(14, u' ') + textoContmatic(b.uf, 2) + cnpjContmatic(b.cnpjRemetente) + textoContmatic(b.inscricao, 16) +
         textoContmatic(b.razaoSocial, 35) + textoContmatic(b.especie, 3) + zeros(12) + QString(8, u' ') + QStringLiteral("0000PN") + QString(30, u' ');
    return r;
}

TForm_ImportarCTRCLonverde::TForm_ImportarCTRCLonverde(remote::ConnectionBroker *licenca, QWidget *parent, const QDate &hoje)
    : TelaDeExportacao(declaracaoContmatic(TelaContmatic::Primeira, hoje), shell::brokerDaTela(licenca, QStringLiteral("Licenca")), parent)
{
    if (Label_Percentual)
        Label_Percentual->setText(QStringLiteral("Apurar apneas"));
    // Index 1 is the second title given in declaracaoContmatic.
    auto *erros = PageControl_Central->widget(1);
    Memo_Erro = new QPlainTextEdit(erros);
    Memo_Erro->setObjectName(QStringLiteral("Memo_Erro"));
    Memo_Erro->setReadOnly(true);
    erros->layout()->addWidget(Memo_Erro);
    PageControl_Central->setCurrentIndex(1);
    dxBarButton_ImprimirLayOut = new QPushButton(QStringLiteral("Imprimir Lay-Out"), this);
    dxBarButton_ImprimirLayOut->setObjectName(QStringLiteral("dxBarButton_ImprimirLayOut"));
    dxBarButton_ImprimirLayOut->setEnabled(false);
    // The toolbar is expected as the first item of the frame's layout. If that is not a box layout
    // the cast gives null and the button stays a child of the screen without a place in the bar.
    if (auto *barra = qobject_cast<QBoxLayout *>(layout()->itemAt(0)->layout()))
        barra->insertWidget(0, dxBarButton_ImprimirLayOut);
    ClientDataSet_Arquivo = registers::novoDataSet(this, "ClientDataSet_Arquivo", operacional(), QStringLiteral("DataSetProvider_Geral"));
}

void TForm_ImportarCTRCLonverde::gera()
{
    // Read once and copied into the writing step, so one run uses one layout for the whole file.
    const bool jlm = instalacao::daJlm(shell::Config().NomeFantasia);
    ExecucaoDaExportacao::Passos p;
    p.espera = QStringLiteral("Aguarde! Pesquisando Conhecimentos...");
    p.semMovimento = QString::fromUtf8("Não há Movimento para o Período Informado");
    p.seleciona = [this] {
        data::Params x = parametros(QStringLiteral("Filial"), QStringLiteral("DataIni"), QStringLiteral("DataFim"));
        x << data::Param{QStringLiteral("Serie"), QStringLiteral("UNI"), data::FieldType::String}
          << data::Param{QStringLiteral("SubstTributaria"), QStringLiteral("%SUBST TRIBUTARIA%"), data::FieldType::String};
        frame::abreSelecao(ClientDataSet_Arquivo, consulta::ConhecimentosContmatic, x);
        return ClientDataSet_Arquivo->recordCount();
    };
    p.escreve = [this, jlm](ExecucaoDaExportacao &run) {
        const int f = run.arquivo(caminho("Edit1"), true);
        // Without the percentage field the run counts as 100, at which registroR1 writes the
        // stored freight and ICMS.
        const double percentual = CurrencyEdit_Fator ? CurrencyEdit_Fator->value() : 100.0;
        data::ClientDataSet *ds = ClientDataSet_Arquivo;
        for (ds->first(); !ds->eof(); ds->next()) {
            const ConhecimentoContmatic b = leContmatic(*ds, true);
            // A code of fewer than four characters puts the city on the error page, once per bill,
            // so a city can appear several times. The bill is written all the same, its code
            // padded with zeros.
            if (b.dipam.trimmed().size() < 4)
                Memo_Erro->appendPlainText(b.cidade.trimmed() + u'-' + b.uf.trimmed());
            run.linha(f, registroR1(b, percentual, jlm));
            run.passo();
        }
    };
    p.mensagemFinal = [] { return QStringLiteral("Arquivo Gerado com Sucesso!"); };
    execucao().executa(p);
}

TForm_ImportarContimatic2::TForm_ImportarContimatic2(remote::ConnectionBroker *licenca, QWidget *parent, const QDate &hoje)
    : TelaDeExportacao(declaracaoContmatic(TelaContmatic::Segunda, hoje), shell::brokerDaTela(licenca, QStringLiteral("Licenca")), parent)
{
    ClientDataSet_Arquivo = registers::novoDataSet(this, "ClientDataSet_Arquivo", operacional(), QStringLiteral("DataSetProvider_Geral"));
}

// The second file and the older Folhamatic file: a line per bill of a registered sender.
static void geraPorRemetente(frame::TelaDeExportacao &tela, data::ClientDataSet *ds, QString (*registro)(const ConhecimentoContmatic &))
{
    ExecucaoDaExportacao::Passos p;
    p.espera = QStringLiteral("Aguarde! Pesquisando Conhecimentos...");
    p.semMovimento = QString::fromUtf8("Não há Movimento para o Período Informado");
    // The steps capture this function's own parameters by reference, so they are valid only until
    // it returns and must not be kept for later.
    p.seleciona = [&] {
        frame::abreSelecao(ds, consulta::ConhecimentosContmatic2, tela.parametros(QStringLiteral("Filial"), QStringLiteral("DataIni"), QStringLiteral("DataFim")));
        return ds->recordCount();
    };
    p.escreve = [&](ExecucaoDaExportacao &run) {
        const int f = run.arquivo(tela.caminho("Edit1"), true);
        for (ds->first(); !ds->eof(); ds->next()) {
            // false goes with the sender query opened in the step above; the record function
            // passed in decides the layout.
            run.linha(f, registro(leContmatic(*ds, false)));
            run.passo();
        }
    };
    p.mensagemFinal = [] { return QStringLiteral("Arquivo Gerado com Sucesso!"); };
    tela.execucao().executa(p);
}

void TForm_ImportarContimatic2::gera() { geraPorRemetente(*this, ClientDataSet_Arquivo, registroContmatic2); }

TForm_ImportarFolhamatic::TForm_ImportarFolhamatic(remote::ConnectionBroker *licenca, QWidget *parent, const QDate &hoje)
    : TelaDeExportacao(declaracaoContmatic(TelaContmatic::Folhamatic, hoje), shell::brokerDaTela(licenca, QStringLiteral("Operacional")), parent)
{
    ClientDataSet_Arquivo = registers::novoDataSet(this, "ClientDataSet_Arquivo", operacional(), QStringLiteral("DataSetProvider_Geral"));
}

void TForm_ImportarFolhamatic::gera() { geraPorRemetente(*this, ClientDataSet_Arquivo, registroCtrcS); }

// The factories pass no arguments, so a screen opened by name gets the constructor defaults: null
// broker, no parent and a null date.
void registraTelasContmatic()
{
    ui::registerScreen(QStringLiteral("TForm_ImportarFolhamatic"), [] { return new TForm_ImportarFolhamatic; });
    ui::registerScreen(QStringLiteral("TForm_ImportarCTRCLonverde"), [] { return new TForm_ImportarCTRCLonverde; });
    ui::registerScreen(QStringLiteral("TForm_ImportarContimatic2"), [] { return new TForm_ImportarContimatic2; });
}

}  // namespace cv::exports::contmatic
