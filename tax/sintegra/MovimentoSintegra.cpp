/*
 * Builds two text files from the bills a branch issued in a period, each through a screen of the
 * shared export frame. Each gera fills a set of steps (select, write, final message) and hands
 * them to execucao().executa, which calls them back. The first file gets one fixed-column line per
 * selected row, made by linhaDoMovimento while the dataset is walked. The second copies bills and
 * invoices into memory, has linhasDoValidaPR turn them into lines, and reads the written file back
 * to check it before choosing the final message.
 */
#include "tax/sintegra/MovimentoSintegra.h"

#include "platform/data/ClientDataSet.h"
#include "platform/text/NumberFormat.h"
#include "registers/Comum.h"
#include "shell/Config.h"
#include "shell/DadoDaInstalacao.h"
#include "shell/Formatacao.h"
#include "tax/Consultas.h"
#include "tax/sintegra/ValidaPR.h"

#include <QFile>

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace cv::tax::sintegra {

namespace {

using exports::frame::ExecucaoDaExportacao;

// Formats with a decimal point, then fills with zeros on the left: 1234.5 under "#########.00" at
// width 12 becomes "1234.50" and then "000001234.50". The point counts as one of the characters of
// the width.
QString valorDoMovimento(const char *mascara, double v, int largura)
{
    return shell::ZerosAEsquerda(text::formatFloat(QString::fromLatin1(mascara), v, text::kPoint), largura);
}

// The first eight characters as a whole number with leading zeros; `seNaoNumero` when they are not.
QString numeroDoMovimento(const QString &texto, const QString *seNaoNumero)
{
    const QString oito = texto.trimmed().left(8);
    // A null fallback lets the conversion error reach the caller; the bill number is read this
    // way, while the invoice number passes eight zeros. Adding 0 only serves to parse and pad:
    // "123" becomes "00000123".
    if (!seNaoNumero)
        return shell::IncrementaComZeros(oito, 0, 8);
    try {
        return shell::IncrementaComZeros(oito, 0, 8);
    } catch (const shell::ErroDeConversao &) {
        return *seNaoNumero;
    }
}

exports::frame::DeclaracaoDaExportacao declaracaoDoMovimento(const QDate &hoje)
{
    exports::frame::DeclaracaoDaExportacao d;
    d.nome = QStringLiteral("Form_MovimentoSintegra");
    d.legenda = QStringLiteral("Sintegra");
    d.tipo = exports::frame::TipoDeTela::Painel;
    d.textoDoGerar = QStringLiteral("Gerar Arquivo");
    d.rotuloDaQuantidade = QStringLiteral("Qtdade de CTRC");
    d.comFator = false;
    d.filiais.forma = exports::frame::FormaDaFilial::TracoComEspacos;
    exports::frame::ArquivoDaTela a;
    a.edit = "Edit_Salvar";
    a.botao = "SpeedButton_Salvar";
    a.rotulo = QStringLiteral("Arquivo:");
    a.padrao = QStringLiteral("C:\\CNH.TXT");
    a.padraoDaData = QStringLiteral("ddMM");
    a.prefixo = QStringLiteral("CNH");
    a.extensao = QStringLiteral(".TXT");
    d.arquivos = {a};
    d.hoje = hoje;
    return d;
}

exports::frame::DeclaracaoDaExportacao declaracaoDoValidaPR(const QDate &hoje)
{
    exports::frame::DeclaracaoDaExportacao d;
    d.nome = QLatin1String(validapr::TelaValidaPR);
    d.legenda = QString::fromUtf8("ValidaPR - Validador de Arquivo Governo Paraná");
    d.tipo = exports::frame::TipoDeTela::Painel;
    d.textoDoGerar = QStringLiteral("Gerar Arquivo");
    d.rotuloDaQuantidade = QStringLiteral("Qtde de NF");
    d.comFator = false;
    d.filiais.forma = exports::frame::FormaDaFilial::Traco;
    exports::frame::ArquivoDaTela a;
    a.edit = "Edit_Arquivo";
    a.botao = "SpeedButton_Arquivo";
    a.rotulo = QStringLiteral("Arquivo");
    a.padrao = QStringLiteral("C:\\CARROVELOX\\TESTE.TXT");
    a.somenteLeitura = true;
    a.txtSoSeFaltar = true;
    d.arquivos = {a};
    d.hoje = hoje;
    return d;
}

}  // namespace

// Picks digits by position, so the text must carry its punctuation: "12.345.678/0001-95" gives
// "12345678000195". The slash alone tells a CNPJ from a CPF, and an empty text comes out as 14
// blanks.
QString documentoDoMovimento(const QString &d)
{
    if (d.contains(u'/'))
        return d.mid(0, 2) + d.mid(3, 3) + d.mid(7, 3) + d.mid(11, 4) + d.mid(16, 2);
    return shell::EspacosADireita(d.mid(0, 3) + d.mid(4, 3) + d.mid(8, 3) + d.mid(12, 2), 14);
}

// The order of the appends is the file's layout, with no separators. The widths are 8, 3, 5, 10,
// 12, 12, 2, 12, 1, 41, then 14, 14, 25, 2 for each of the two parties, then 8, 18, 10, 12: 264 in
// all. Changing one width moves every column after it.
QString linhaDoMovimento(const ParDoMovimento &p)
{
    // Needs a valid date: an invalid one gives an empty text, and the columns after it would
    // shift.
    const QString data = p.emissao.date().toString(QStringLiteral("dd/MM/yyyy"));
    const QString zeros = QStringLiteral("00000000");
    QString l;
    l += numeroDoMovimento(p.conhecimento, nullptr);
    l += shell::EspacosADireita(p.serie.left(3), 3);
    l += shell::EspacosADireita(p.classeCfop + p.cfop, 5);
    l += data;
    l += valorDoMovimento("#########.00", p.freteTotal, 12);
    l += valorDoMovimento("#########.00", p.base, 12);
    // The rate has no decimals here: 7 is written "07" and 12 is written "12".
    l += valorDoMovimento("##", p.aliquota, 2);
    l += valorDoMovimento("#########.00", p.icms, 12);
    // Anything other than exactly "CIF" once trimmed, an empty value included, is written as F.
    l += p.cifFob.trimmed() == QLatin1String("CIF") ? u'C' : u'F';
    // Blank filler that holds columns 66 to 106, so that the sender's document starts at column
    // 107.
    l += QString(41, u' ');
    l += shell::EspacosADireita(documentoDoMovimento(p.cnpjRemetente), 14);
    l += shell::EspacosADireita(p.remInscricao.left(14), 14);
    l += shell::EspacosADireita(p.remCidade.left(25), 25);
    l += shell::EspacosADireita(p.remUf.left(2), 2);
    l += shell::EspacosADireita(documentoDoMovimento(p.cnpjDestinatario), 14);
    l += shell::EspacosADireita(p.desInscricao.left(14), 14);
    l += shell::EspacosADireita(p.desCidade.left(25), 25);
    l += shell::EspacosADireita(p.desUf.left(2), 2);
    l += numeroDoMovimento(p.notaFiscal, &zeros);
    l += valorDoMovimento("###############.00", p.valorTotalNota, 18);
    // The bill's issue date again: the pair carries no separate date for the invoice.
    l += data;
    // The freight that bore no tax: zero when there is a rate, otherwise the whole freight. A
    // freight of 150 at rate 0 gives "000000150.00"; at rate 12 it gives "000000000.00".
    l += p.aliquota > 0 ? QStringLiteral("000000000.00") : valorDoMovimento("#########.00", p.freteTotal, 12);
    return l;
}

TForm_MovimentoSintegra::TForm_MovimentoSintegra(remote::ConnectionBroker *operacional, QWidget *parent, const QDate &hoje)
    : TelaDeExportacao(declaracaoDoMovimento(hoje), operacional, parent)
{
    auto *serie = new QHBoxLayout;
    Edit_Serie = new QLineEdit(QStringLiteral("UNI"), this);
    Edit_Serie->setObjectName(QStringLiteral("Edit_Serie"));
    Edit_Serie->setMaximumWidth(80);
    serie->addWidget(new QLabel(QString::fromUtf8("Série:"), this));
    serie->addWidget(Edit_Serie);
    serie->addStretch(1);
    opcoes()->addLayout(serie);
    // the file name as typed, in capitals
    if (QLineEdit *salvar = edit("Edit_Salvar"))
        connect(salvar, &QLineEdit::textEdited, salvar, [salvar](const QString &t) {
            // setText sends the cursor to the end, so its place is kept and restored to allow
            // typing in the middle of the name. setText does not emit textEdited, so the handler
            // does not call itself.
            const int pos = salvar->cursorPosition();
            salvar->setText(t.toUpper());
            salvar->setCursorPosition(pos);
        });
    // The constructor's parameter hides the base method of the same name and may be null; this->
    // asks the screen for its broker instead.
    ClientDataSet_Arquivo = registers::novoDataSet(this, "ClientDataSet_Arquivo", this->operacional(), QStringLiteral("DataSetProvider_Geral"));
}

void TForm_MovimentoSintegra::gera()
{
    ExecucaoDaExportacao::Passos p;
    p.espera = QStringLiteral("Aguarde! Pesquisando Conhecimentos...");
    p.semMovimento = QString::fromUtf8("Não há Movimento para o Período Informado! Verifique se está correto a Filial e a Série.");
    // Closes and selects again on every run, so a changed branch, period or series takes effect.
    // The parameter names must match those in the statement, and the series goes as typed. Returns
    // the number of rows, one per bill and invoice pair.
    p.seleciona = [this] {
        data::ClientDataSet &ds = *ClientDataSet_Arquivo;
        ds.close();
        ds.setCommandText(QString::fromLatin1(consulta::MovimentoDeConhecimentos));
        for (const data::Param &x : parametros(QStringLiteral("Filial"), QStringLiteral("Inicio"), QStringLiteral("Fim")))
            ds.setParam(x.name, x.value);
        ds.setParam(QStringLiteral("Serie"), Edit_Serie->text());
        ds.open();
        return ds.recordCount();
    };
    p.escreve = [this](ExecucaoDaExportacao &run) {
        data::ClientDataSet &ds = *ClientDataSet_Arquivo;
        // "C:\" is the installation's own files folder, made on the first run of a fresh installation
        const int f = run.arquivo(caminho("Edit_Salvar"), true);
        // Progress is counted in rows, so a bill with three invoices advances it three times.
        run.progresso(ds.recordCount());
        const auto t = [&ds](const char *n) { return ds.fieldByName(QLatin1String(n))->asString(); };
        const auto v = [&ds](const char *n) { return ds.fieldByName(QLatin1String(n))->asFloat(); };
        for (ds.first(); !ds.eof(); ds.next()) {
            ParDoMovimento x;
            x.emissao = ds.fieldByName(QStringLiteral("DataDeEmissao"))->value().toDateTime();
            x.serie = t("SerieDoConhecimento");
            x.conhecimento = t("Conhecimento");
            x.cfop = t("Cfop");
            x.classeCfop = t("ClasseCfop");
            x.cifFob = t("CifFob");
            x.notaFiscal = t("NotaFiscal");
            x.cnpjRemetente = t("CnpjRemetente");
            x.remInscricao = t("RemInscricao");
            x.remUf = t("RemUF");
            x.remCidade = t("RemCidade");
            x.cnpjDestinatario = t("CnpjDestinatario");
            x.desInscricao = t("DesInscricao");
            x.desUf = t("DesUf");
            x.desCidade = t("DesCidade");
            x.valorTotalNota = v("ValorTotalNota");
            x.base = v("FreteBaseDeCalculo");
            x.aliquota = v("FreteAliquotaIcms");
            x.icms = v("FreteIcms");
            x.freteTotal = v("FreteTotal");
            try {
                run.linha(f, linhaDoMovimento(x));
            } catch (const shell::ErroDeConversao &) {
                // Only the bill number can raise this, since a bad invoice number falls back to
                // zeros. The error is turned into the frame's own kind, naming the bill so the
                // user can find it, and it leaves the loop at the first such row.
                throw exports::frame::ErroDaExportacao(
                    QString::fromUtf8("O conhecimento \"%1\" não tem um número: nenhum arquivo foi gravado").arg(x.conhecimento.trimmed()));
            }
            run.passo();
        }
    };
    p.mensagemFinal = [] { return QStringLiteral("Arquivo Gerado com Sucesso!"); };
    execucao().executa(p);
}

TForm_ValidaPR::TForm_ValidaPR(remote::ConnectionBroker *operacional, QWidget *parent, const QDate &hoje)
    : TelaDeExportacao(declaracaoDoValidaPR(hoje), operacional, parent)
{
    ClientDataSet_Conhecimentos =
        registers::novoDataSet(this, "ClientDataSet_Conhecimentos", this->operacional(), QStringLiteral("DataSetProvider_Geral"));
    ClientDataSet_Notas = registers::novoDataSet(this, "ClientDataSet_Notas", this->operacional(), QStringLiteral("DataSetProvider_Geral"));
}

void TForm_ValidaPR::gera()
{
    using namespace validapr;
    // The steps below capture these locals by reference, so they must all have run by the time
    // executa returns. Being local, the lists start empty on each call and nothing carries over
    // from an earlier run.
    DadosDoValidaPR dados;
    QList<CTeDoValidaPR> ctes;
    QList<NotaDoValidaPR> notas;
    // Read once, so that the file written and the file checked afterwards are the same even if the
    // field changes.
    const QString caminhoDoArquivo = caminho("Edit_Arquivo");
    // Both selections go through here with the same branch, period, series and printing status,
    // which keeps the invoices in step with the bills they belong to.
    const auto abre = [this](data::ClientDataSet &ds, const char *sql) {
        data::Params p = parametros(QStringLiteral("FilialLancamento"), QStringLiteral("DataDeEmissaoInicial"), QStringLiteral("DataDeEmissaoFinal"));
        p << data::Param{QStringLiteral("SerieDoConhecimento"), QStringLiteral("UNI")}
          << data::Param{QStringLiteral("SituacaoDaImpressaoDoCtrc1"), QStringLiteral("DOCUMENTO IMPRESSO")};
        exports::frame::abreSelecao(&ds, sql, p);
    };
    ExecucaoDaExportacao::Passos p;
    p.espera = QStringLiteral("Aguarde! Pesquisando Conhecimentos...");
    p.semMovimento = QString::fromUtf8("Não há Movimento para o Período Informado");
    p.seleciona = [&] {
        // The installation's values are read before any query; a non-empty answer is the message
        // of what is lacking, and it stops the run before the server is asked.
        const QString falta = leDadosDoValidaPR([](const char *chave) { return shell::dadoDaInstalacao(chave); }, dados);
        if (!falta.isEmpty())
            throw exports::frame::ErroDaExportacao(falta);
        data::ClientDataSet &ds = *ClientDataSet_Conhecimentos;
        abre(ds, ConhecimentosDoValidaPR);
        const auto t = [&ds](const char *n) { return ds.fieldByName(QLatin1String(n))->asString(); };
        const auto v = [&ds](const char *n) { return ds.fieldByName(QLatin1String(n))->asFloat(); };
        // The values fill the structure by position, so their order here must follow the order of
        // its fields; most are texts, and swapping two of them would still compile.
        for (ds.first(); !ds.eof(); ds.next())
            ctes << CTeDoValidaPR{t("CnpjRemetente"), t("UfRem"), t("InscricaoRem"), t("Conhecimento"), t("ClasseCfop"), t("Cfop"), t("CifFob"),
                                  t("SituacaoDaImpressaoDoCtrc"), ds.fieldByName(QStringLiteral("DataDeEmissao"))->value().toDateTime().date(),
                                  v("FreteTotal"), v("FreteBaseDeCalculo"), v("FreteIcms")};
        // The rows are in memory by now, so the dataset can be closed before the count is
        // returned.
        ds.close();
        return int(ctes.size());
    };
    p.escreve = [&](ExecucaoDaExportacao &run) {
        // The invoices are a second selection inside the writing step, with a waiting message of
        // its own. It must come before linhasDoValidaPR, which needs both lists complete.
        run.seleciona(QStringLiteral("Aguarde! Gerando o Arquivo..."), [&] {
            data::ClientDataSet &ds = *ClientDataSet_Notas;
            abre(ds, NotasDoValidaPR);
            const auto t = [&ds](const char *n) { return ds.fieldByName(QLatin1String(n))->asString(); };
            for (ds.first(); !ds.eof(); ds.next())
                notas << NotaDoValidaPR{t("CnpjRemetente"), t("UfRemetente"), t("InscricaoRem"), t("CnpjDestinatario"), t("UfDestinatario"),
                                        t("InscricaoDes"), t("Conhecimento"), t("NotaFiscal"),
                                        ds.fieldByName(QStringLiteral("DataDeEmissao"))->value().toDateTime().date(),
                                        ds.fieldByName(QStringLiteral("ValorDaNotaCNF"))->asFloat()};
            ds.close();
        });
        const shell::TConfig &s = shell::Config();
        const DeclaranteDoValidaPR declarante{s.CnpjEmpresa, s.RazaoSocial, s.Cidade, s.Uf, s.TipoDeEndereco, s.Endereco, s.Numero, s.Bairro};
        // All lines are built before the file is asked for, so an error while building them comes
        // before run.arquivo is called.
        const QStringList linhas = linhasDoValidaPR(declarante, dados, inicio(), fim(), ctes, notas);
        const int f = run.arquivo(caminhoDoArquivo, true);
        for (const QString &l : linhas) {
            run.linha(f, l);
            // Only lines that start with "70" advance the progress; the other lines are written
            // without a step.
            if (l.startsWith(QLatin1String("70")))
                run.passo();
        }
    };
    p.mensagemFinal = [&] {
        // Reads the file back from disk, so the check covers what was really written. A file that
        // cannot be opened reports its system error in the same message. A failed check changes
        // only the final text: nothing here removes the file.
        QFile escrito(caminhoDoArquivo);
        const QString falha = escrito.open(QIODevice::ReadOnly) ? verificaArquivoValidaPR(escrito.readAll()) : escrito.errorString();
        return falha.isEmpty() ? QStringLiteral("Arquivo Gerado com Sucesso!")
                               : QString::fromUtf8("O arquivo gravado não passou na verificação: %1").arg(falha);
    };
    execucao().executa(p);
    liberaEntradas();
}

}  // namespace cv::tax::sintegra
