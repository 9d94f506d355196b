/*
 * Writes a fixed-width text file of freight bills, their invoices and the clients, one record per
 * line, told apart by the first character: 1, 6 or 5. The screen's gera fills a set of steps and
 * hands them to the export run, which calls back to select and to write. The bills are selected
 * first and stay open for the writing step, which loads the invoices into a hash, writes each bill
 * followed by its invoices, and then selects and writes the clients. The registro functions only
 * build text, so they need neither screen nor data sets.
 */
#include "exports/contmaster/ContMaster.h"

#include "exports/Consultas.h"
#include "platform/data/ClientDataSet.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/ScreenRegistry.h"
#include "registers/Comum.h"
#include "shell/Conexao.h"
#include "shell/Formatacao.h"
#include "shell/Validacao.h"

#include <QHash>
#include <QLineEdit>

namespace cv::exports::contmaster {

namespace {

using frame::ExecucaoDaExportacao;

// Cuts before padding, so a long value cannot push the columns after it to the right.
QString texto(const QString &v, int largura) { return shell::EspacosADireita(v.left(largura), largura); }
QString documento(const QString &d) { return texto(shell::TiraMascaraDocumento(d), 14); }
QString valor14(double v) { return shell::ValorSemPonto(14, 2, v); }
// Fills its eight columns only for a valid date, since QDate turns an invalid one into empty text.
QString data8(const QDate &d) { return d.toString(QStringLiteral("dd/MM/yy")); }
// Only dots are dropped, and before the cut, so they take no columns; other punctuation stays.
QString inscricao(const QString &i, int largura) { return texto(i.trimmed().remove(u'.'), largura); }
const QString Zeros14 = QStringLiteral("00000000000000");


frame::DeclaracaoDaExportacao declaracaoContMaster(const QDate &hoje)
{
    frame::DeclaracaoDaExportacao d;
    d.nome = QStringLiteral("Form_ContiMasterVersaoHum");
    d.legenda = QString::fromUtf8("Integração Contabilidade ContMaster (Versão 9.2f))");
    d.comFilial = false;
    frame::ArquivoDaTela cliente;
    cliente.edit = "Edit_Cliente";
    cliente.botao = "SpeedButton_ArqHum";
    cliente.rotulo = QStringLiteral("Arquivo");
    cliente.padrao = QStringLiteral("C:\\Carrovelox 3.0\\KDW.TXT");
    // Hidden, yet it must stay declared: the closing message in gera reads the text of
    // Edit_Saidas.
    frame::ArquivoDaTela saidas;
    saidas.edit = "Edit_Saidas";
    saidas.botao = "SpeedButtonArqDois";
    saidas.rotulo = QStringLiteral("Conhecimentos");
    saidas.visivel = false;
    d.arquivos = {cliente, saidas};
    d.hoje = hoje;
    return d;
}

}  // namespace

// Builds the type 1 record by joining fields in column order, so changing one width moves
// everything after it. The factor is a percentage applied to freight and ICMS: with 50, a freight
// of 1000.00 is written as 500.00, and 100 leaves it whole.
QString registroDoConhecimento(const ConhecimentoContMaster &b, double fator)
{
    // A zero goes before at most eight characters, so "12345678" becomes "012345678". A shorter
    // number is not padded here.
    const QString numero = u'0' + b.conhecimento.left(8);
    const QString dia = data8(b.emissao);
    QString r = QStringLiteral("1SCTOU  ");
    r += numero + numero + QStringLiteral("01") + dia + dia;
    // One character of the class and three of the CFOP form a four-column code: "5" and "353" give
    // "5353".
    r += texto(b.classeCfop.left(1), 1) + texto(b.cfop, 3) + QStringLiteral("001");
    const double frete = b.freteTotal * fator / 100.0;
    r += valor14(frete) + valor14(frete);
    // The rate is written without decimals and without the factor, so 12 becomes "012"; left(3)
    // holds it to three columns.
    r += text::formatFloat(u"000", b.aliquota).left(3) + QStringLiteral("0000");
    r += valor14(b.freteIcms * fator / 100.0);
    r += Zeros14.repeated(6) + QString(15, u' ');
    r += documento(b.cnpjDestinatario) + u'P' + texto(b.ufDes, 2) + QString(8, u' ') + Zeros14;
    r += texto(b.dipam, 10) + Zeros14 + texto(b.razaoDestinatario, 50) + QStringLiteral("23");
    // Anything other than CIF, blank included, is written as 2.
    r += b.cifFob.trimmed() == QLatin1String("CIF") ? u'1' : u'2';
    // Cancelled bills are still written, with their amounts, and are marked only by this S.
    r += b.situacao.trimmed() == QLatin1String("CANCELADO") ? u'S' : u'N';
    r += QString(29, u' ') + Zeros14 + QStringLiteral("000") + QString(51, u' ');
    return r;
}

// Builds the type 6 record, repeating the bill's state, recipient and date beside the invoice's
// own number and value. The value is written whole, as the bill's factor is not applied to it. The
// number skips its first two characters: "00123456" gives "123456", and one of two characters or
// fewer leaves six blanks.
QString registroDaNota(const ConhecimentoContMaster &b, const NotaContMaster &n)
{
    return u'6' + texto(b.ufDes, 2) + documento(b.cnpjDestinatario) + inscricao(b.inscricaoDes, 14) + data8(b.emissao) +
           QStringLiteral("55   ") + texto(n.notaFiscal.mid(2, 6), 6) + valor14(n.valor) + QStringLiteral("  ");
}

QString registroDoCliente(const ClienteContMaster &c)
{
    // The parts are joined before the cut to 30 columns, so a long street loses its end, the house
    // number first.
    const QString endereco = c.tipoDeEndereco.trimmed() + u' ' + c.endereco.trimmed() + u' ' + c.numero.trimmed();
    return u'5' + documento(c.cnpj) + texto(c.razaoSocial, 50) + texto(endereco, 30) + QString(30, u' ') + texto(c.bairro, 20) +
           texto(c.cidade, 20) + texto(c.uf, 2) + texto(c.cep, 8) + texto(QStringLiteral("BRASIL"), 20) + inscricao(c.inscricao, 18) +
           QString(62, u' ');
}

// The data sets are created in the body because operacional() can be asked only once the base
// class is built. All three name the same provider; what each one reads is chosen when gera opens
// it.
TForm_ContiMasterVersaoHum::TForm_ContiMasterVersaoHum(remote::ConnectionBroker *cadastro, QWidget *parent, const QDate &hoje)
    : TelaDeExportacao(declaracaoContMaster(hoje), shell::brokerDaTela(cadastro, QStringLiteral("OperacionalCadastro")), parent)
{
    ClientDataSet_Conhecimento = registers::novoDataSet(this, "ClientDataSet_Conhecimento", operacional(), QStringLiteral("DataSetProvider_Geral"));
    ClientDataSet_NotaFiscal = registers::novoDataSet(this, "ClientDataSet_NotaFiscal", operacional(), QStringLiteral("DataSetProvider_Geral"));
    ClientDataSet_Cliente = registers::novoDataSet(this, "ClientDataSet_Cliente", operacional(), QStringLiteral("DataSetProvider_Geral"));
    // the file's name is shown in capitals
    if (QLineEdit *e = edit("Edit_Cliente"))
        e->setText(e->text().toUpper());
}

// Fills the steps and starts the run at the end. The lambdas hold references to locals of this
// method, such as dosConhecimentos, so they are valid only until it returns.
void TForm_ContiMasterVersaoHum::gera()
{
    ExecucaoDaExportacao::Passos p;
    p.espera = QStringLiteral("Aguarde! Pesquisando Conhecimentos...");
    p.semMovimento = QString::fromUtf8("Sem Movimento para este Período");
    const auto periodo = [this] {
        return parametros(QString(), QStringLiteral("DataDeEmissaoInicio"), QStringLiteral("DataDeEmissaoFim"));
    };
    // branch 01's "UNI" bills, whatever the screen's session
    const data::Params dosConhecimentos = [&] {
        data::Params x = periodo();
        x << data::Param{QStringLiteral("FilialLancamento"), QStringLiteral("01"), data::FieldType::String}
          << data::Param{QStringLiteral("SerieDoConhecimento"), QStringLiteral("UNI"), data::FieldType::String};
        return x;
    }();
    p.seleciona = [&] {
        frame::abreSelecao(ClientDataSet_Conhecimento, consulta::ConhecimentosContMaster, dosConhecimentos);
        return ClientDataSet_Conhecimento->recordCount();
    };
    p.escreve = [&](ExecucaoDaExportacao &run) {
        const int f = run.arquivo(caminho("Edit_Cliente"), false);
        // every bill's invoices in one read, in the server's order per bill
        frame::abreSelecao(ClientDataSet_NotaFiscal, consulta::NotasContMaster, dosConhecimentos);
        QHash<QString, QList<NotaContMaster>> notas;
        data::ClientDataSet *n = ClientDataSet_NotaFiscal;
        // Grouped under the trimmed Controle, the same form used for the lookup below; without the
        // trim on both sides, padded keys would not meet.
        for (n->first(); !n->eof(); n->next())
            notas[n->fieldByName(QStringLiteral("Controle"))->asString().trimmed()]
                << NotaContMaster{n->fieldByName(QStringLiteral("NotaFiscal"))->asString(), n->fieldByName(QStringLiteral("ValorDaNota"))->asFloat()};
        // The invoices now live in the hash, so the data set is no longer needed.
        n->close();
        data::ClientDataSet *c = ClientDataSet_Conhecimento;
        run.progresso(c->recordCount());
        const auto t = [c](const char *nome) { return c->fieldByName(QLatin1String(nome))->asString(); };
        const auto v = [c](const char *nome) { return c->fieldByName(QLatin1String(nome))->asFloat(); };
        // Without the factor field, 100 leaves the amounts unchanged.
        const double fator = CurrencyEdit_Fator ? CurrencyEdit_Fator->value() : 100.0;
        for (c->first(); !c->eof(); c->next()) {
            ConhecimentoContMaster b;
            b.controle = t("Controle");
            b.conhecimento = t("Conhecimento");
            b.classeCfop = t("ClasseCfop");
            b.cfop = t("Cfop");
            b.cifFob = t("CifFob");
            b.situacao = t("SituacaoDaImpressaoDoCtrc");
            b.cnpjDestinatario = t("CnpjDestinatario");
            b.razaoDestinatario = t("RazaoDestinatario");
            b.ufDes = t("UfDes");
            b.inscricaoDes = t("InscricaoDes");
            b.dipam = t("Dipam");
            b.emissao = c->fieldByName(QStringLiteral("DataDeEmissao"))->value().toDate();
            b.freteTotal = v("FreteTotal");
            b.aliquota = v("FreteAliquotaIcms");
            b.freteIcms = v("FreteIcms");
            run.linha(f, registroDoConhecimento(b, fator));
            // A bill without invoices gets an empty list from value(), so only its own record is
            // written.
            for (const NotaContMaster &nota : notas.value(b.controle.trimmed()))
                run.linha(f, registroDaNota(b, nota));
            run.passo();
        }
        // Selected after the bills are written, which puts the client records at the end of the
        // file. The parameters start again from the period alone, without the branch and series
        // used for the bills.
        run.seleciona(QStringLiteral("Aguarde! Pesquisando Clientes..."), [&] {
            data::Params x = periodo();
            x << data::Param{QStringLiteral("TipoDeContato"), QStringLiteral("TELEFONE COMERCIAL"), data::FieldType::String}
              << data::Param{QStringLiteral("Situacao1"), QStringLiteral("CANCELADO"), data::FieldType::String}
              << data::Param{QStringLiteral("Situacao2"), QStringLiteral("DOCUMENTO IMPRESSO"), data::FieldType::String};
            frame::abreSelecao(ClientDataSet_Cliente, consulta::ClientesContMaster, x);
        });
        data::ClientDataSet *k = ClientDataSet_Cliente;
        const auto tk = [k](const char *nome) { return k->fieldByName(QLatin1String(nome))->asString(); };
        // The values fill ClienteContMaster by position, so their order here must follow that of
        // its fields.
        for (k->first(); !k->eof(); k->next())
            run.linha(f, registroDoCliente({tk("Cnpj"), tk("RazaoSocial"), tk("TipoDeEndereco"), tk("Endereco"), tk("Numero"), tk("Bairro"),
                                            tk("Cidade"), tk("Uf"), tk("Cep"), tk("Inscricao")}));
        k->close();
    };
    // Reads the edits when called, so the message shows the names they hold at that moment.
    p.mensagemFinal = [this] {
        return QStringLiteral("Os Arquivo ") + edit("Edit_Cliente")->text().trimmed() + QStringLiteral(" e ") +
               edit("Edit_Saidas")->text().trimmed() + QStringLiteral(" foram Gerados com Sucesso...");
    };
    execucao().executa(p);
}

// The factory builds a screen from the constructor's default arguments, so each of its parameters
// must keep one.
void registraTelasContMaster()
{
    ui::registerScreen(QStringLiteral("TForm_ContiMasterVersaoHum"), [] { return new TForm_ContiMasterVersaoHum; });
}

}  // namespace cv::exports::contmaster
