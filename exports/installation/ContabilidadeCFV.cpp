/*
 * Turns a period's freight contracts into one semicolon-separated line per contract. gera() hands
 * the export frame its steps: the first selects the contracts, the second reads their entries into
 * a hash keyed by branch and control number, then walks the contracts and writes a line for each.
 * The line is built by linhaCfv() from plain structs, with no dataset involved, so the layout
 * depends only on the values passed in. The helpers above it clean, cut and fill the fields to
 * their widths. The closing function registers the installation's four screens.
 */
#include "exports/installation/ContabilidadeCFV.h"
#include "exports/installation/ContabCliente.h"

#include "exports/Consultas.h"
#include "platform/data/ClientDataSet.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/ScreenRegistry.h"
#include "registers/Comum.h"
#include "shell/Conexao.h"
#include "shell/Formatacao.h"

#include <QHash>

namespace cv::exports::installation {

namespace {

using frame::ExecucaoDaExportacao;

QString limpo(const QString &t) { return shell::RemoveCaracteres(t, QStringLiteral(" /]-.()}[{")); }
// Blank-filled on the right, never cut: the fields said to take their first or last characters are cut before.
QString preenchido(const QString &t, int n) { return shell::EspacosADireita(t, n); }
QString quantia(double v) { return text::formatFloat(u"00000000000.00", v); }
QString endereco(const QString &tipo, const QString &e, const QString &numero) { return tipo + QStringLiteral("  ") + e + QStringLiteral("  ") + numero; }
// CNPJ in the first field, CPF in the second.
QString documentoCfv(const QString &documento)
{
    // The punctuation has to go before the length is tested, because a length of exactly 14 is
    // what selects the first field. An eleven-digit document lands in the second field with one
    // blank behind it, and an empty one leaves both fields blank, 14 and 12 wide.
    const QString d = limpo(documento);
    return d.size() == 14 ? preenchido(d, 14) + u';' + QString(12, u' ') : QString(14, u' ') + u';' + preenchido(d, 12);
}
// The driver's part has twenty blanks after the document; the owner's none.
QString pessoa(const PessoaCfv &p, bool motorista)
{
    return documentoCfv(p.documento) + u';' + (motorista ? QString(20, u' ') + u';' : QString()) + preenchido(p.nome.left(40), 40) + u';' +
           preenchido(endereco(p.tipoDeEndereco, p.endereco, p.numero), 40) + u';' + preenchido(p.cidade.left(30), 30) + u';' + p.uf + u';' +
           telefoneCfv(p.telefone) + u';' + telefoneCfv(p.celular) + u';';
}

frame::DeclaracaoDaExportacao declaracaoCfv(const QDate &hoje)
{
    frame::DeclaracaoDaExportacao d;
    d.nome = QStringLiteral("Form_ContabilidadeCFV");
    d.legenda = QStringLiteral("Integração Contabilidade  -  Contrato De Frete");
    d.tipo = frame::TipoDeTela::Painel;
    d.textoDoGerar = QStringLiteral("Gerar Arquivo");
    d.rotuloDaQuantidade = QStringLiteral("Quantidade de CTRC");
    d.comFator = false;
    d.filiais.forma = frame::FormaDaFilial::TracoComEspacos;
    frame::ArquivoDaTela a;
    // gera() asks for the path under this same name, so the two must change together.
    a.edit = "Edit1";
    a.botao = "SpeedButton1";
    a.rotulo = QStringLiteral("Arquivo:");
    a.padrao = QStringLiteral("C:\\CFV.S");
    a.padraoDaData = QStringLiteral("MM");
    a.prefixo = QStringLiteral("CFV.S");
    d.arquivos = {a};
    d.hoje = hoje;
    return d;
}

QString t(const data::ClientDataSet &ds, const char *n) { return ds.fieldByName(QLatin1String(n))->asString(); }

PessoaCfv pessoaDe(const data::ClientDataSet &ds, const char *documento, const char *lado)
{
    // The person's columns differ only in their ending, so "Nome" with "Mot" reads NomeMot and
    // with "Pro" NomePro. The document's column does not follow that pattern and is passed whole.
    // The braces below fill PessoaCfv by position, so their order must stay that of its members;
    // dependentes is left empty here.
    const auto c = [&](const char *nome) { return t(ds, (QByteArray(nome) + lado).constData()); };
    return {t(ds, documento), c("Nome"), c("TipoDeEndereco"), c("Endereco"), c("Numero"), c("Cidade"), c("Uf"), c("Telefone"), c("Celular"), {}};
}

}  // namespace

QString telefoneCfv(const QString &telefone)
{
    // "(11) 3333-4444" is cleaned to 1133334444 and splits into "11-" and "3333-4444". With a
    // leading zero, as in 01133334444, the zero is skipped and the result is the same. Fewer than
    // nine characters without that zero are taken as a number with no area, whose part stays
    // blank.
    const QString n = limpo(telefone);
    QString area(3, u' '), numero(9, u' ');
    if (!n.isEmpty()) {
        if (n.startsWith(u'0')) {
            area = n.mid(1, 2) + u'-';
            numero = n.mid(3, 8);
        } else if (n.size() < 9) {
            numero = n;
        } else {
            area = n.mid(0, 2) + u'-';
            numero = n.mid(2, 8);
        }
        // Short numbers are filled on the left so that the hyphen inserted at position 4 stands
        // before the last four digits: 3334444 becomes " 333-4444".
        if (numero.size() < 8)
            numero = numero.rightJustified(8, u' ');
        numero.insert(4, u'-');
    }
    return area + numero;
}

QString linhaCfv(const ContratoCfv &c, const QList<LancamentoCfv> &lancamentos)
{
    // The four named amounts are assigned, so the last row of a code counts, while the two totals
    // add up every row, those with other codes included. Rows of code 001 with credits of 100 and
    // 200 give a freight of 200 and credits of 300.
    double frete = 0, premio = 0, irrf = 0, outro = 0, debitos = 0, creditos = 0;
    for (const LancamentoCfv &l : lancamentos) {
        const QString codigo = l.codigo.trimmed();
        if (codigo == QLatin1String("001"))
            frete = l.credito;
        else if (codigo == QLatin1String("002"))
            premio = l.debito;
        else if (codigo == QLatin1String("004"))
            irrf = l.debito;
        else if (codigo == QLatin1String("051"))
            outro = l.credito;
        debitos += l.debito;
        creditos += l.credito;
    }
    // The contract and trip numbers keep their last characters, six and five, and are not filled
    // when shorter. The other values here are filled, and the blank runs hold the place of fields
    // that carry no value.
    QString r = c.contrato.right(6) + u';' + QString(10, u' ') + u';' + preenchido(c.emissao.toString(QStringLiteral("dd/MM/yyyy")), 10) + u';' +
                preenchido(c.empresa + c.filial, 4) + u';' + QString(20, u' ') + u';' + c.numeroDaViagem.right(5) + u';' +
                preenchido(c.siglaOrigem.left(3) + c.siglaDestino.left(3), 6) + u';' + preenchido(limpo(c.segundaPlaca), 7) + u';' +
                preenchido(limpo(c.placa), 7) + u';' + (c.irrfRecolhe.trimmed() == QLatin1String("SIM") ? u'S' : u'N') + u';';
    // Twelve amounts in the order of the file. The literal zeros keep the positions of amounts
    // that are not supplied, and the amount of code 051 is written twice, so removing either would
    // shift the fields behind it.
    for (double v : {premio, 0.0, 0.0, outro, frete, irrf, 0.0, 0.0, outro, debitos, creditos - debitos, outro + frete})
        r += quantia(v) + u';';
    r += pessoa(c.motorista, true) + pessoa(c.proprietario, false);
    // The dependants follow the owner's part and are written for the owner alone.
    r += preenchido(c.proprietario.dependentes.left(2), 2) + u';' + preenchido(c.razaoSocialFilial.left(15), 15) + u';' +
         preenchido(limpo(c.cnpjFilial), 14) + u';' + preenchido(c.inscricaoFilial.left(15), 15) + u';' +
         preenchido(endereco(c.tipoDeEnderecoFilial, c.enderecoFilial, c.numeroFilial), 40) + u';' + preenchido(c.bairroFilial.left(20), 20) + u';' +
         preenchido(c.cidadeFilial.left(30), 30) + u';' + c.ufFilial + u';' + preenchido(c.cepFilial.left(9), 9) + u';';
    return r;
}

TForm_ContabilidadeCFV::TForm_ContabilidadeCFV(remote::ConnectionBroker *operacional, QWidget *parent, const QDate &hoje)
    : TelaDeExportacao(declaracaoCfv(hoje), shell::brokerDaTela(operacional, QStringLiteral("Operacional")), parent)
{
    // The constructor's parameter hides the member function of the same name, hence this->. The
    // datasets use the broker the base class holds, not the argument, which is null when the
    // registry creates the screen.
    ClientDataSet_ContratoFrete = registers::novoDataSet(this, "ClientDataSet_ContratoFrete", this->operacional(), QStringLiteral("DataSetProvider_Geral"));
    ClientDataSet_ContratoFreteLanc =
        registers::novoDataSet(this, "ClientDataSet_ContratoFreteLanc", this->operacional(), QStringLiteral("DataSetProvider_Geral"));
}

void TForm_ContabilidadeCFV::gera()
{
    // The steps capture this method's locals by reference, so they are valid only while executa()
    // at the end is running. Both queries share the one set of period parameters, which keeps the
    // entries in line with the contracts selected.
    ExecucaoDaExportacao::Passos p;
    p.semMovimento = QString::fromUtf8("Não há Movimento para o Período Informado");
    const data::Params periodo = parametros(QStringLiteral("Filial"), QStringLiteral("EmissaoIni"), QStringLiteral("EmissaoFim"));
    p.seleciona = [&] {
        frame::abreSelecao(ClientDataSet_ContratoFrete, consulta::ContratosCfv, periodo);
        return ClientDataSet_ContratoFrete->recordCount();
    };
    p.escreve = [&](ExecucaoDaExportacao &run) {
        // every contract's entries in one read, in their order
        QHash<QString, QList<LancamentoCfv>> lancamentos;
        // The entries are loaded before the output file is opened, so an error in this query comes
        // before run.arquivo(). Appending to the list keeps the query's order, on which linhaCfv()
        // depends when a code is repeated.
        frame::abreSelecao(ClientDataSet_ContratoFreteLanc, consulta::LancamentosCfv, periodo);
        for (data::ClientDataSet *l = ClientDataSet_ContratoFreteLanc; !l->eof(); l->next())
            lancamentos[t(*l, "Filial").trimmed() + u'|' + t(*l, "Controle").trimmed()]
                << LancamentoCfv{t(*l, "CodigoDoLancamento"), l->fieldByName(QStringLiteral("Debito"))->asFloat(),
                                 l->fieldByName(QStringLiteral("Credito"))->asFloat()};
        ClientDataSet_ContratoFreteLanc->close();
        const int f = run.arquivo(caminho("Edit1"), true);
        data::ClientDataSet &c = *ClientDataSet_ContratoFrete;
        for (c.first(); !c.eof(); c.next()) {
            // A fresh struct for each row, so no value of the previous contract is carried over.
            ContratoCfv x;
            x.contrato = t(c, "Contrato");
            x.emissao = c.fieldByName(QStringLiteral("Emissao"))->value().toDate();
            x.empresa = t(c, "Empresa");
            x.filial = t(c, "FilialOrigem");
            x.numeroDaViagem = t(c, "NumeroDaViagem");
            x.siglaOrigem = t(c, "SiglaOrigem");
            x.siglaDestino = t(c, "SiglaDestino");
            x.segundaPlaca = t(c, "SegundaPlaca");
            x.placa = t(c, "Placa");
            x.irrfRecolhe = t(c, "IRRFRecolheMot");
            x.motorista = pessoaDe(c, "Motorista", "Mot");
            x.proprietario = pessoaDe(c, "Proprietario", "Pro");
            x.proprietario.dependentes = t(c, "DependentesPro");
            x.razaoSocialFilial = t(c, "RazaoSocialFilial");
            x.cnpjFilial = t(c, "CnpjFilial");
            x.inscricaoFilial = t(c, "InscricaoFilial");
            x.tipoDeEnderecoFilial = t(c, "TipoDeEnderecoFilial");
            x.enderecoFilial = t(c, "EnderecoFilial");
            x.numeroFilial = t(c, "NumeroFilial");
            x.bairroFilial = t(c, "BairroFilial");
            x.cidadeFilial = t(c, "CidadeFilial");
            x.ufFilial = t(c, "UfFilial");
            x.cepFilial = t(c, "CepFilial");
            // The key must be put together exactly as when the hash was filled, trimmed parts and
            // bar included. A contract without entries gets an empty list from value() and is
            // still written, with zero amounts.
            run.linha(f, linhaCfv(x, lancamentos.value(t(c, "Filial").trimmed() + u'|' + t(c, "Controle").trimmed())));
            run.passo();
        }
    };
    p.mensagemFinal = [] { return QStringLiteral("Arquivo Gerado com Sucesso!"); };
    execucao().executa(p);
}

// Also covers the three screens declared in ContabCliente.h. The factories pass no arguments, so
// the constructors run with their defaults: no broker, no parent and a null date.
void registraTelasDaInstalacao()
{
    ui::registerScreen(QStringLiteral("TForm_ContabilidadeCFV"), [] { return new TForm_ContabilidadeCFV; });
    ui::registerScreen(QStringLiteral("TForm_ContabCliente"), [] { return new TForm_ContabCliente; });
    ui::registerScreen(QStringLiteral("TForm_Contabilidade"), [] { return new TForm_Contabilidade; });
    ui::registerScreen(QStringLiteral("TForm_ContabilCliente"), [] { return new TForm_ContabilCliente; });
}

}  // namespace cv::exports::installation
