#include "tax/sintegra/MovimentoSintegra.h"

#include "platform/data/ClientDataSet.h"
#include "platform/text/NumberFormat.h"
#include "registers/Comum.h"
#include "shell/Formatacao.h"
#include "tax/Consultas.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace cv::tax::sintegra {

namespace {

using exports::frame::ExecucaoDaExportacao;

QString valorDoMovimento(const char *mascara, double v, int largura)
{
    return shell::ZerosAEsquerda(text::formatFloat(QString::fromLatin1(mascara), v, text::kPoint), largura);
}

// The first eight characters as a whole number with leading zeros; `seNaoNumero` when they are not.
QString numeroDoMovimento(const QString &texto, const QString *seNaoNumero)
{
    const QString oito = texto.trimmed().left(8);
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

}  // namespace

QString documentoDoMovimento(const QString &d)
{
    if (d.contains(u'/'))
        return d.mid(0, 2) + d.mid(3, 3) + d.mid(7, 3) + d.mid(11, 4) + d.mid(16, 2);
    return shell::EspacosADireita(d.mid(0, 3) + d.mid(4, 3) + d.mid(8, 3) + d.mid(12, 2), 14);
}

QString linhaDoMovimento(const ParDoMovimento &p)
{
    const QString data = p.emissao.date().toString(QStringLiteral("dd/MM/yyyy"));
    const QString zeros = QStringLiteral("00000000");
    QString l;
    l += numeroDoMovimento(p.conhecimento, nullptr);
    l += shell::EspacosADireita(p.serie.left(3), 3);
    l += shell::EspacosADireita(p.classeCfop + p.cfop, 5);
    l += data;
    l += valorDoMovimento("#########.00", p.freteTotal, 12);
    l += valorDoMovimento("#########.00", p.base, 12);
    l += valorDoMovimento("##", p.aliquota, 2);
    l += valorDoMovimento("#########.00", p.icms, 12);
    l += p.cifFob.trimmed() == QLatin1String("CIF") ? u'C' : u'F';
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
    l += data;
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
            const int pos = salvar->cursorPosition();
            salvar->setText(t.toUpper());
            salvar->setCursorPosition(pos);
        });
    ClientDataSet_Arquivo = registers::novoDataSet(this, "ClientDataSet_Arquivo", this->operacional(), QStringLiteral("DataSetProvider_Geral"));
}

void TForm_MovimentoSintegra::gera()
{
    ExecucaoDaExportacao::Passos p;
    p.espera = QStringLiteral("Aguarde! Pesquisando Conhecimentos...");
    p.semMovimento = QString::fromUtf8("Não há Movimento para o Período Informado! Verifique se está correto a Filial e a Série.");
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
                throw exports::frame::ErroDaExportacao(
                    QString::fromUtf8("O conhecimento \"%1\" não tem um número: nenhum arquivo foi gravado").arg(x.conhecimento.trimmed()));
            }
            run.passo();
        }
    };
    p.mensagemFinal = [] { return QStringLiteral("Arquivo Gerado com Sucesso!"); };
    execucao().executa(p);
}

}  // namespace cv::tax::sintegra
