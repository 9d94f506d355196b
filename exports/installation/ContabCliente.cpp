/*
 * Writes the text files that three export screens hand to an accounting system: fixed-width
 * registers of drivers, clients and vehicles, a numbered fixed-width list of parties, and quoted
 * comma-separated files of freight bills and their parties. Each screen passes a declaration to
 * the base, makes its datasets in the constructor and answers `gera`. There it fills a Passos with
 * a selection step and a writing step and gives it to execucao().executa. The writing step walks
 * the dataset, and a free line function turns each row it writes into text without touching the
 * screen. A screen that writes several files runs them one after another, and the result of each
 * decides whether the next starts.
 */
#include "exports/installation/ContabCliente.h"

#include "exports/Consultas.h"
#include "platform/data/ClientDataSet.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "registers/Comum.h"
#include "shell/Conexao.h"
#include "shell/Formatacao.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFile>
#include <QHash>
#include <QPushButton>

#include <tuple>

namespace cv::exports::installation {

namespace {

using frame::ExecucaoDaExportacao;

// Blank-filled on the right, never cut: the fields said to take their first characters are cut before.
QString pad(const QString &t, int n) { return shell::EspacosADireita(t, n); }
// Exactly n characters: the blanks are added first and the cut comes after, so short and long
// values both keep the next column in place.
QString cortado(const QString &t, int n) { return pad(t, n).left(n); }
// Takes the punctuation out of document numbers and postal codes, so that a number typed as
// 00.000.000/0000-00 counts as 14 characters and not 18.
QString semSinais(const QString &t) { return shell::RemoveCaracteres(t, QStringLiteral(" /]-.()}{[")); }
// The parts are joined by one blank and only the joined text is filled, so the number follows the
// end of the address and has no column of its own.
QString enderecoDoRegistro(const EnderecoDeRegistro &e)
{
    return pad(e.tipoDeEndereco.trimmed().left(5) + u' ' + e.endereco.left(45) + u' ' + e.numero.left(5), 55);
}
// The head shared by the driver and client lines. With a width of 45 and values within their
// widths it is 45+1+55+1+20+1+2+1+9 = 135 characters, so the first document starts at position
// 137, after one more blank.
QString inicioDoRegistro(const EnderecoDeRegistro &e, int largura)
{
    return pad(e.nome, largura) + u' ' + enderecoDoRegistro(e) + u' ' + pad(e.cidade.left(20), 20) + u' ' + pad(e.uf, 2) + u' ' + pad(e.cep, 9);
}
QString campo(const data::ClientDataSet &ds, const char *n) { return ds.fieldByName(QLatin1String(n))->asString(); }
// The drivers' and the clients' selections both pass through here, so both must return the address
// columns under these same names. The values go in by position and are all strings: a swapped pair
// would still compile.
EnderecoDeRegistro enderecoDe(const data::ClientDataSet &ds, const char *nome)
{
    return {t(ds, nome), campo(ds, "TipoDeEndereco"), campo(ds, "Endereco"), campo(ds, "Numero"), campo(ds, "Cidade"), campo(ds, "Uf"), campo(ds, "Cep")};
}
// The type is given outright, so the parameter is bound as text whatever the value looks like; a
// branch code made of digits stays a string.
data::Param textoDoRegistro(const char *n, const QString &v) { return data::Param{QLatin1String(n), v, data::FieldType::String}; }

// Leaves the date pattern empty, which keeps the file name fixed; the declarations that want a
// dated name fill padraoDaData, prefixo and extensao afterwards.
frame::ArquivoDaTela arquivo(const char *edit, const char *botao, const QString &padrao)
{
    frame::ArquivoDaTela a;
    a.edit = edit;
    a.botao = botao;
    a.rotulo = QStringLiteral("Arquivo:");
    a.padrao = padrao;
    return a;
}

// The registers are exported whole, so no branch is asked for. The edit names given here are the
// keys by which `gera` finds each path: a name changed here must change there too.
frame::DeclaracaoDaExportacao declaracaoDosRegistros(const QDate &hoje)
{
    frame::DeclaracaoDaExportacao d;
    d.nome = QStringLiteral("Form_ContabCliente");
    d.legenda = QStringLiteral("Integração Contabilidade Porvendil");
    d.tipo = frame::TipoDeTela::Painel;
    d.textoDoGerar = QStringLiteral("Gerar Arquivos");
    d.rotuloDaQuantidade = QStringLiteral("Quantidade de Registros");
    d.comFator = false;
    d.comFilial = false;
    d.arquivos = {arquivo("Edit1", "SpeedButton1", QStringLiteral("C:\\MOTORISTA.TXT")), arquivo("Edit2", "SpeedButton2", QStringLiteral("C:\\CLIENTE.TXT")),
                  arquivo("Edit3", "SpeedButton3", QStringLiteral("C:\\VEICULO.TXT"))};
    d.hoje = hoje;
    return d;
}

// The file is named after the start date: with ddMM, a start on 5 March gives CLI0503.TXT.
frame::DeclaracaoDaExportacao declaracaoDasPartes(const QDate &hoje)
{
    frame::DeclaracaoDaExportacao d;
    d.nome = QStringLiteral("Form_ContabilCliente");
    d.legenda = QStringLiteral("Integração Contabilidade Porvendil - Arquivo de Clientes");
    d.tipo = frame::TipoDeTela::Painel;
    d.textoDoGerar = QStringLiteral("Gerar Arquivos");
    d.rotuloDaQuantidade = QStringLiteral("Quantidade de Clientes");
    d.comFator = false;
    d.filiais.forma = frame::FormaDaFilial::TracoComEspacos;
    // `gera` compares the branch list's text with this same word to choose the statements for all
    // branches; the two must stay equal.
    d.filiais.todas = QStringLiteral("TODAS");
    frame::ArquivoDaTela a = arquivo("Edit2", "SpeedButton2", QStringLiteral("C:\\CLI.TXT"));
    a.padraoDaData = QStringLiteral("ddMM");
    a.prefixo = QStringLiteral("CLI");
    a.extensao = QStringLiteral(".TXT");
    d.arquivos = {a};
    d.hoje = hoje;
    return d;
}

}  // namespace

// The 135-character head and four documents of 18, each after a blank: 135 + 4 × 19 = 211
// characters.
QString linhaDoMotorista(const EnderecoDeRegistro &e, const QString &cnpjCpf, const QString &rg, const QString &cnh, const QString &inss)
{
    return inicioDoRegistro(e, 45) + u' ' + cortado(cnpjCpf, 18) + u' ' + cortado(rg, 18) + u' ' + cortado(cnh, 18) + u' ' + cortado(inss, 18);
}

// The CNPJ is cut to 18 but the inscription is only filled; being last, a longer one lengthens the
// line without moving another column.
QString linhaDoClienteDoRegistro(const EnderecoDeRegistro &e, const QString &cnpj, const QString &inscricao)
{
    return inicioDoRegistro(e, 45) + u' ' + cortado(cnpj, 18) + u' ' + pad(inscricao, 18);
}

// Ten columns with a blank between each, 193 characters when the uncut ones (chassi, registro,
// capacity, proprioParticular) fit their widths. The capacity is written with a decimal point
// whatever the workstation's regional settings are.
QString linhaDoVeiculo(const VeiculoDoRegistro &v)
{
    return pad(v.marca.left(25), 25) + u' ' + pad(v.modelo.left(25), 25) + u' ' + pad(v.ano.left(4), 4) + u' ' + pad(v.placa.left(8), 8) + u' ' +
           pad(v.chassi, 40) + u' ' + cortado(v.cidade, 20) + u' ' + pad(v.uf.left(2), 2) + u' ' + pad(v.registro, 30) + u' ' +
           pad(text::floatToStr(v.capacidadeCubica, text::kPoint), 10) + u' ' + pad(v.proprioParticular, 20);
}

// Columns without separators, 315 characters in all, so each width here fixes the position of
// everything after it. The address parts are cut to 3, 31 and 4, which with two blanks make
// exactly 40.
QString linhaDaParte(const ParteDoArquivo &p, int sequencia)
{
    // Stripped before it is measured, since the length picks the kind of party further down: an
    // 11-digit CPF is under 13 and gives 2, a 14-digit CNPJ gives 1. With its signs a CPF also has
    // 14 characters and would be taken for a CNPJ.
    const QString cnpj = semSinais(p.cnpj);
    const QString endereco = p.tipoDeEndereco.trimmed().left(3) + u' ' + p.endereco.trimmed().left(31) + u' ' + p.numero.trimmed().left(4);
    return QStringLiteral("22") + QString(7, u' ') + pad(p.uf.left(2), 2) + QStringLiteral("00000000000000") + pad(p.fantasia.trimmed().left(10), 10) +
           pad(p.razaoSocial.trimmed().left(40), 40) + pad(endereco, 40) + shell::IncrementaComZeros(QString::number(sequencia), 0, 7) +
           pad(p.cidade.trimmed().left(30), 30) + pad(semSinais(p.cep).left(8), 8) + pad(cnpj.left(14), 14) + pad(p.inscricao.left(20), 20) +
           pad(p.contato.left(14), 14) + pad(p.contato.left(14), 14) + QStringLiteral("NS") + (cnpj.size() < 13 ? u'2' : u'1') + QString(20, u' ') +
           pad(p.bairro.left(20), 20) + QString(50, u' ');
}

TForm_ContabCliente::TForm_ContabCliente(remote::ConnectionBroker *operacional, QWidget *parent, const QDate &hoje)
    : TelaDeExportacao(declaracaoDosRegistros(hoje), shell::brokerDaTela(operacional, QStringLiteral("Operacional")), parent)
{
    // `this->` is needed: the constructor's parameter has the same name and hides the accessor,
    // and it is the broker as the caller gave it, possibly null, not the one handed to the base.
    const auto ds = [this](const char *nome) { return registers::novoDataSet(this, nome, this->operacional(), QStringLiteral("DataSetProvider_Geral")); };
    ClientDataSet_Motorista = ds("ClientDataSet_Motorista");
    ClientDataSet_Cliente = ds("ClientDataSet_Cliente");
    ClientDataSet_Veiculo = ds("ClientDataSet_Veiculo");
}

// One table drives the three runs; a row holds the edit, the messages, the dataset, the statement
// and the function that makes the line. Rows are filled by position, in the order of the struct's
// fields.
void TForm_ContabCliente::gera()
{
    // each file its own run: written whole and said before the next one starts
    const struct {
        const char *espera, *edit, *mensagem;
        data::ClientDataSet *ds;
        const char *sql;
        data::Params params;
        std::function<QString(const data::ClientDataSet &)> linha;
    } arquivos[] = {
        {"Aguarde! Pesquisando Motoristas...", "Edit1", "Arquivo de Motorista gerado com Sucesso!", ClientDataSet_Motorista,
         consulta::MotoristasDaInstalacao, {textoDoRegistro("Proprietario", QStringLiteral("PROPRIETARIO"))},
         [](const data::ClientDataSet &d) { return linhaDoMotorista(enderecoDe(d, "Nome"), campo(d, "CnpjCpf"), campo(d, "Rg"), campo(d, "Cnh"), campo(d, "INSS")); }},
        {"Aguarde! Pesquisando Clientes...", "Edit2", "Arquivo de Cliente gerado com Sucesso!", ClientDataSet_Cliente, consulta::ClientesDaInstalacao,
         {textoDoRegistro("Tipo", QStringLiteral("CLIENTE"))},
         [](const data::ClientDataSet &d) { return linhaDoClienteDoRegistro(enderecoDe(d, "RazaoSocial"), campo(d, "Cnpj"), campo(d, "Inscricao")); }},
        {"Aguarde! Pesquisando Veículos...", "Edit3", "Arquivo de Veículo gerado com Sucesso!", ClientDataSet_Veiculo, consulta::VeiculosDaInstalacao, {},
         [](const data::ClientDataSet &d) {
             // By position again: the capacity is the last member and the only number, after nine
             // strings.
             return linhaDoVeiculo({campo(d, "Marca"), campo(d, "Modelo"), campo(d, "Ano"), campo(d, "Placa"), campo(d, "Chassi"), campo(d, "Cidade"), campo(d, "Uf"),
                                    campo(d, "Registro"), campo(d, "ProprioParticular"), d.fieldByName(QStringLiteral("CapacidadeCubica"))->asFloat()});
         }},
    };
    for (const auto &a : arquivos) {
        ExecucaoDaExportacao::Passos p;
        p.espera = QString::fromUtf8(a.espera);
        // The steps capture `a` and the table by reference, so they hold only while this call is
        // on the stack. For an empty register the screen shows 0 while the run is told 1.
        p.seleciona = [&] {
            frame::abreSelecao(a.ds, a.sql, a.params);
            Edit_QtdeRegistros->setText(QString::number(a.ds->recordCount()));
            // an empty register gives an empty file
            return std::max(a.ds->recordCount(), 1);
        };
        p.escreve = [&](ExecucaoDaExportacao &run) {
            const int f = run.arquivo(caminho(a.edit), true);
            for (a.ds->first(); !a.ds->eof(); a.ds->next()) {
                run.linha(f, a.linha(*a.ds));
                run.passo();
            }
        };
        p.mensagemFinal = [&] { return QString::fromUtf8(a.mensagem); };
        // Anything but a written file ends the sequence: the files already written stay, the later
        // ones are not started and liberaEntradas is not reached.
        if (execucao().executa(p) != ExecucaoDaExportacao::Resultado::Gerado)
            return;
    }
    liberaEntradas();
}

TForm_ContabilCliente::TForm_ContabilCliente(remote::ConnectionBroker *licenca, QWidget *parent, const QDate &hoje)
    : TelaDeExportacao(declaracaoDasPartes(hoje), shell::brokerDaTela(licenca, QStringLiteral("Licenca")), parent)
{
    ClientDataSet_Arquivo = registers::novoDataSet(this, "ClientDataSet_Arquivo", operacional(), QStringLiteral("DataSetProvider_Geral"));
    ClientDataSet_Cliente = registers::novoDataSet(this, "ClientDataSet_Cliente", operacional(), QStringLiteral("DataSetProvider_Geral"));
}

// Checks first that the period has bills at all, then writes their parties, each once and numbered
// from 1.
void TForm_ContabilCliente::gera()
{
    const bool todas = ComboBox_Filial && ComboBox_Filial->currentText() == QLatin1String("TODAS");
    // The period only. The branch is added below for a single one, because with TODAS another pair
    // of statements is opened and no Filial parameter is given.
    data::Params p = parametros(QString(), QStringLiteral("DataInicial"), QStringLiteral("DataFinal"));
    if (!todas)
        p << textoDoRegistro("Filial", filial());
    ExecucaoDaExportacao::Passos passos;
    passos.espera = QStringLiteral("Aguarde! Pesquisando Conhecimentos e Clientes...");
    passos.semMovimento = QString::fromUtf8("Não há Movimento de Conhecimentos para o Período Informado! Verifique se a Filial está correta.");
    passos.seleciona = [&] {
        frame::abreSelecao(ClientDataSet_Arquivo, todas ? consulta::ConhecimentosDeTodas : consulta::ConhecimentosDaFilial, p);
        // This selection returns a count in its first row, not the bills. It is read before the
        // close, and zero ends the step without the parties being queried.
        const int conhecimentos = ClientDataSet_Arquivo->fieldByName(QStringLiteral("Conhecimentos"))->asInteger();
        ClientDataSet_Arquivo->close();
        if (conhecimentos == 0)
            return 0;
        // The contact type goes into a new list, so `p` itself keeps only the parameters that both
        // selections share.
        frame::abreSelecao(ClientDataSet_Cliente, todas ? consulta::PartesDeTodas : consulta::PartesDaFilial,
                           p + data::Params{textoDoRegistro("TipoDeContato", QStringLiteral("TELEFONE COMERCIAL"))});
        return std::max(ClientDataSet_Cliente->recordCount(), 1);
    };
    passos.escreve = [&](ExecucaoDaExportacao &run) {
        const int f = run.arquivo(caminho("Edit2"), true);
        int sequencia = 0;
        // Only the last CNPJ written is remembered, so a party appears once only if the statement
        // returns its rows together. Rows A, A, blank, B give A number 1 and B number 2; a blank
        // row leaves the remembered CNPJ as it was.
        QString anterior;
        data::ClientDataSet &c = *ClientDataSet_Cliente;
        for (c.first(); !c.eof(); c.next()) {
            // a party once, with its first commercial telephone; a skipped one takes no number
            const QString cnpj = campo(c, "Cnpj").trimmed();
            if (!cnpj.isEmpty() && cnpj != anterior) {
                run.linha(f, linhaDaParte({campo(c, "Uf"), campo(c, "Fantasia"), campo(c, "RazaoSocial"), campo(c, "TipoDeEndereco"), campo(c, "Endereco"), campo(c, "Numero"),
                                           campo(c, "Cidade"), campo(c, "Bairro"), campo(c, "Cep"), campo(c, "Cnpj"), campo(c, "Inscricao"), campo(c, "Contato")},
                                          ++sequencia));
                anterior = cnpj;
            }
            // Outside the test on purpose: the run was given the number of rows, so skipped rows
            // must advance the progress too.
            run.passo();
        }
        // The parties written, not the rows read: 2 for the four rows A, A, blank, B.
        Edit_QtdeRegistros->setText(QString::number(sequencia));
    };
    passos.mensagemFinal = [] { return QStringLiteral("Arquivo de Cliente gerado com Sucesso!"); };
    if (execucao().executa(passos) == ExecucaoDaExportacao::Resultado::Gerado)
        liberaEntradas();
}

}  // namespace cv::exports::installation

namespace cv::exports::installation {

namespace {

// The separator carries the inner quotes and the ends add the outer ones, so the fields a and b
// become "a","b".
QString aspas(const QStringList &campos) { return u'"' + campos.join(QStringLiteral("\",\"")) + u'"'; }
// Eleven digits, a point and two decimals, 14 characters: 1234.5 becomes 00000001234.50.
QString quantiaPorvendil(double v) { return text::formatFloat(u"00000000000.00", v, text::kPoint).left(14); }
// For masks without decimals, whose length is the field's width: 2 with five zeros gives 00002.
QString inteiro(const char16_t *mascara, double v) { return text::formatFloat(mascara, v, text::kPoint); }
// The cuts 3, 35 and 5 with two blanks make 45, so the fill never has to cut. The trim drops the
// blank that an empty type would leave in front.
QString enderecoPorvendil(const QString &tipo, const QString &endereco, const QString &numero)
{
    return pad((tipo.left(3) + u' ' + endereco.trimmed().left(35) + u' ' + numero.left(5)).trimmed(), 45);
}

frame::DeclaracaoDaExportacao declaracaoPorvendil(const QDate &hoje)
{
    frame::DeclaracaoDaExportacao d;
    d.nome = QStringLiteral("Form_Contabilidade");
    d.legenda = QStringLiteral("Integração Contabilidade Porvendil");
    d.tipo = frame::TipoDeTela::Painel;
    d.textoDoGerar = QStringLiteral("Gerar Arquivos");
    d.rotuloDaQuantidade = QStringLiteral("Quantidade de CTRC");
    d.comFator = false;
    d.filiais.forma = frame::FormaDaFilial::TracoComEspacos;
    // One prefix serves both names: CNH gives the default C:\CNH.TXT and, for a start on 5 March,
    // CNH0503.TXT.
    for (const auto &[edit, botao, prefixo] : {std::tuple{"Edit1", "SpeedButton1", "CNH"}, std::tuple{"Edit2", "SpeedButton2", "CLI"}}) {
        frame::ArquivoDaTela a = arquivo(edit, botao, QStringLiteral("C:\\") + QLatin1String(prefixo) + QStringLiteral(".TXT"));
        a.padraoDaData = QStringLiteral("ddMM");
        a.prefixo = QLatin1String(prefixo);
        a.extensao = QStringLiteral(".TXT");
        d.arquivos << a;
    }
    d.hoje = hoje;
    return d;
}

}  // namespace

// One bill as 56 quoted fields, in an order the reader of the file depends on: 41 in the list, 3
// measures, 9 for the destination and 3 at the end. A field with no value is still written as
// blanks or zeros, so the count never changes.
QString linhaCnh(const ConhecimentoPorvendil &b)
{
    const auto texto = [](const QString &v, int n) { return pad(v.left(n), n); };
    const QString zero = quantiaPorvendil(0);
    double totalDaNota = 0, totalDoPeso = 0;
    QString outras;
    // The totals take in every note, while the numbers are split: the first note has its own field
    // and the others are gathered in `outras`. Notes 10, 20 and 30 take it from " 20" to "20 30".
    // Once past 25 characters it stops growing, and the field is cut to 25.
    for (qsizetype i = 0; i < b.notas.size(); ++i) {
        totalDaNota += b.notas[i].valor;
        totalDoPeso += b.notas[i].peso;
        if (i > 0 && outras.size() <= 25)
            outras = outras.trimmed() + u' ' + b.notas[i].notaFiscal.trimmed();
    }
    // Decides two fields: the 1 or 2 of the freight's terms, and the tax base, which is written as
    // zero for CIF while the tax itself keeps its value.
    const bool cif = b.cifFob.trimmed() == QLatin1String("CIF");
    const QString destino = enderecoPorvendil(b.desTipoDeEndereco, b.desEndereco, b.desNumero);
    // The bill's number is taken from its third character on, six at most: 01123456 gives 123456.
    // A bill without notes gets a blank note number and zero totals. The observation fills two
    // fields of 30, and what lies beyond 60 characters is not written.
    QStringList f{shell::IncrementaComZeros(b.conhecimento.trimmed().mid(2, 6), 0, 6), texto(b.serie, 3), QStringLiteral("  "), QStringLiteral("  "),
                  b.emissao.toString(QStringLiteral("yyyyMMdd")), QString(8, u' '), texto(b.especie, 20), texto(b.natureza, 20),
                  shell::IncrementaComZeros(QString::number(b.volumes), 0, 5), inteiro(u"00000000", b.pesoCubado),
                  texto(b.notas.isEmpty() ? QString() : b.notas.first().notaFiscal.trimmed(), 10), texto(outras, 25),
                  b.notas.isEmpty() ? QString(12, u'0') : inteiro(u"000000000000", totalDoPeso), b.notas.isEmpty() ? zero : quantiaPorvendil(totalDaNota),
                  texto(b.cnpjRemetente, 18), texto(b.cnpjDestinatario, 18), QString(18, u' '), texto(b.cnpjConsignatario, 18), texto(b.cnpjPagador, 18),
                  cif ? QStringLiteral("1") : QStringLiteral("2"), QStringLiteral("D"), texto(b.cidade, 20), texto(b.uf, 2),
                  quantiaPorvendil(b.fretePeso), quantiaPorvendil(b.freteValor), quantiaPorvendil(b.freteCat), quantiaPorvendil(b.freteDespacho),
                  quantiaPorvendil(b.freteGris), zero, zero, quantiaPorvendil(b.freteOutros), cif ? zero : quantiaPorvendil(b.base),
                  quantiaPorvendil(b.icms), inteiro(u"000000", b.aliquota), quantiaPorvendil(b.pedagio), zero, quantiaPorvendil(b.coleta), zero,
                  quantiaPorvendil(b.freteTotal), texto(b.observacao.mid(0, 30), 30), texto(b.observacao.mid(30, 30), 30)};
    // Height, width and length, in that order; a bill without measures gets 00000 three times.
    for (double v : {b.cubagem ? b.cubagem->altura : 0.0, b.cubagem ? b.cubagem->largura : 0.0, b.cubagem ? b.cubagem->comprimento : 0.0})
        f << inteiro(u"00000", v);
    // The destination goes out twice, and the CFOP stands between the two, after the first only: 4
    // + 1 + 4 fields.
    for (int vez = 0; vez < 2; ++vez) {
        f << destino << texto(b.desCidade, 20) << texto(b.desUf, 2) << texto(b.desCep, 9);
        if (vez == 0)
            f << pad(b.classeCfop + b.cfop, 4);
    }
    // The sender's city is cut to 17 so that, with a blank and the two letters of the state, it
    // fills 20 exactly.
    f << (b.situacao.trimmed() == QLatin1String("CANCELADO") ? QStringLiteral("C") : QStringLiteral(" ")) << QStringLiteral(" ")
      << pad(b.remCidade.left(17) + u' ' + b.remUf, 20);
    return aspas(f);
}

// Shares its struct with linhaDaParte but not its rules: the CNPJ keeps its signs in 18
// characters, the contact is written twice and `fantasia` is not written.
QString linhaCli(const ParteDoArquivo &p)
{
    const auto texto = [](const QString &v, int n) { return pad(v.left(n), n); };
    return aspas({texto(p.cnpj, 18), texto(p.razaoSocial, 45), enderecoPorvendil(p.tipoDeEndereco, p.endereco, p.numero), texto(p.bairro, 20),
                  texto(p.cidade, 20), texto(p.uf, 2), texto(p.cep, 9), pad(p.contato, 20), pad(p.contato, 20), pad(p.inscricao, 18), QString(12, u' '),
                  QStringLiteral(" ")});
}

TForm_Contabilidade::TForm_Contabilidade(remote::ConnectionBroker *operacional, QWidget *parent, const QDate &hoje)
    : TelaDeExportacao(declaracaoPorvendil(hoje), shell::brokerDaTela(operacional, QStringLiteral("Operacional")), parent)
{
    const auto ds = [this](const char *nome) { return registers::novoDataSet(this, nome, this->operacional(), QStringLiteral("DataSetProvider_Geral")); };
    ClientDataSet_Arquivo = ds("ClientDataSet_Arquivo");
    ClientDataSet_ConhecimentoNota = ds("ClientDataSet_ConhecimentoNota");
    ClientDataSet_ConhecimentoCubagem = ds("ClientDataSet_ConhecimentoCubagem");
    ClientDataSet_Cliente = ds("ClientDataSet_Cliente");
    Button_Cancelar = registers::novoBotao(this, "Button_Cancelar", QStringLiteral("Cancelar"));
    Button_Cancelar->setVisible(false);
    // The base does not expose the layout that holds Gerar, so it is looked for among the
    // children; indexOf is -1 in the others. Cancelar goes right after Gerar, whose place it takes
    // during a run.
    for (QBoxLayout *l : findChildren<QBoxLayout *>())
        if (l->indexOf(Gerar) >= 0)
            l->insertWidget(l->indexOf(Gerar) + 1, Button_Cancelar);
    connect(Button_Cancelar, &QPushButton::clicked, this, [this] { Button_CancelarClick(); });
}

// Only raises the flag. The writing loops read it before each row, so the row in hand is finished
// first.
void TForm_Contabilidade::Button_CancelarClick()
{
    if (ui::askYesNo(QStringLiteral("Deseja realmente cancelar o processamento?")))
        m_cancelado = true;
}

// Two runs: the bills to Edit1, then, only if that file was written, their parties to Edit2. One
// cancel flag serves both.
void TForm_Contabilidade::gera()
{
    data::Params p = parametros(QStringLiteral("Filial"), QStringLiteral("DataInicial"), QStringLiteral("DataFinal"));
    // Cleared at the start, or a run cancelled earlier would stop this one before its first row.
    m_cancelado = false;
    // Ties notes and measures to their bill. The bar keeps the two parts apart: branch 1 with
    // control 23 is 1|23, branch 12 with control 3 is 12|3. All three selections must therefore
    // return both columns.
    const auto chave = [](const data::ClientDataSet &d) { return campo(d, "FilialLancamento").trimmed() + u'|' + campo(d, "Controle").trimmed(); };
    const auto valor = [](const data::ClientDataSet &d, const char *n) { return d.fieldByName(QLatin1String(n))->asFloat(); };
    // Swaps Gerar and Cancelar. It is turned on inside the writing step, so Cancelar shows only
    // once there are bills to write.
    const auto rodando = [this](bool sim) {
        Gerar->setVisible(!sim);
        Button_Cancelar->setVisible(sim);
        if (!sim)
            ProgressBar_Importacao->setValue(0);
    };
    const auto cancela = [this](const char *edit) {
        // the file of this run's name goes with the cancel, as none of it was meant to stay
        QFile::remove(caminho(edit));
    };
    ExecucaoDaExportacao::Passos contas;
    contas.espera = QStringLiteral("Aguarde! Pesquisando Conhecimentos e Clientes...");
    contas.semMovimento = QString::fromUtf8("Não há Movimento para o Período Informado! Verifique se a Filial está correta.");
    // The plain count, without the minimum of 1 used for the parties: a period without bills is
    // reported and not written as an empty file.
    contas.seleciona = [&] {
        frame::abreSelecao(ClientDataSet_Arquivo, consulta::ConhecimentosPorvendil, p);
        return ClientDataSet_Arquivo->recordCount();
    };
    contas.escreve = [&](ExecucaoDaExportacao &run) {
        rodando(true);
        // Notes and measures are read whole beforehand, so each bill costs a lookup and not a
        // query. The notes keep the statement's order, and the first one of a bill becomes its own
        // field in linhaCnh.
        QHash<QString, QList<NotaPorvendil>> notas;
        frame::abreSelecao(ClientDataSet_ConhecimentoNota, consulta::NotasPorvendil, p);
        for (data::ClientDataSet *n = ClientDataSet_ConhecimentoNota; !n->eof(); n->next())
            notas[chave(*n)] << NotaPorvendil{campo(*n, "NotaFiscal"), valor(*n, "ValorDaNota"), valor(*n, "Peso")};
        ClientDataSet_ConhecimentoNota->close();
        // One entry for each bill: if a key came twice, the later row would replace the earlier
        // one.
        QHash<QString, CubagemPorvendil> cubagens;
        frame::abreSelecao(ClientDataSet_ConhecimentoCubagem, consulta::CubagensPorvendil, p);
        for (data::ClientDataSet *k = ClientDataSet_ConhecimentoCubagem; !k->eof(); k->next())
            cubagens.insert(chave(*k), {valor(*k, "TotalAltura"), valor(*k, "TotalLargura"), valor(*k, "TotalComprimento")});
        ClientDataSet_ConhecimentoCubagem->close();
        const int f = run.arquivo(caminho("Edit1"), true);
        data::ClientDataSet &c = *ClientDataSet_Arquivo;
        for (c.first(); !c.eof() && !m_cancelado; c.next()) {
            ConhecimentoPorvendil b;
            b.conhecimento = campo(c, "Conhecimento");
            b.serie = campo(c, "SerieDoConhecimento");
            // A null date becomes an invalid QDate, which linhaCnh writes as an empty field.
            b.emissao = c.fieldByName(QStringLiteral("DataDeEmissao"))->value().toDate();
            b.especie = campo(c, "Especie");
            b.natureza = campo(c, "Natureza");
            b.volumes = c.fieldByName(QStringLiteral("Volumes"))->value().toLongLong();
            b.pesoCubado = valor(c, "PesoCubado");
            b.cnpjRemetente = campo(c, "CnpjRemetente");
            b.cnpjDestinatario = campo(c, "CnpjDestinatario");
            b.cnpjConsignatario = campo(c, "CnpjConsignatario");
            b.cnpjPagador = campo(c, "CnpjResponsavelPeloFrete");
            b.cifFob = campo(c, "CifFob");
            b.cidade = campo(c, "Cidade");
            b.uf = campo(c, "Uf");
            b.fretePeso = valor(c, "FretePeso");
            b.freteValor = valor(c, "FreteValor");
            b.freteCat = valor(c, "FreteCat");
            b.freteDespacho = valor(c, "FreteDespacho");
            b.freteGris = valor(c, "FreteGris");
            b.freteOutros = valor(c, "FreteOutros");
            b.base = valor(c, "FreteBaseDeCalculo");
            b.icms = valor(c, "FreteIcms");
            b.aliquota = valor(c, "FreteAliquotaIcms");
            b.pedagio = valor(c, "FretePedagio");
            b.coleta = valor(c, "FreteColeta");
            b.freteTotal = valor(c, "FreteTotal");
            b.observacao = campo(c, "Observacao");
            b.desTipoDeEndereco = campo(c, "DesTipoDeEndereco");
            b.desEndereco = campo(c, "DesEndereco");
            b.desNumero = campo(c, "DesNumero");
            b.desCidade = campo(c, "DesCidade");
            b.desUf = campo(c, "DesUF");
            b.desCep = campo(c, "DesCep");
            b.classeCfop = campo(c, "ClasseCfop");
            b.cfop = campo(c, "Cfop");
            b.situacao = campo(c, "SituacaoDaImpressaoDoCtrc");
            b.remCidade = campo(c, "RemCidade");
            b.remUf = campo(c, "RemUF");
            // A bill without notes gets an empty list here, and below its measures stay unset;
            // linhaCnh has a case for each.
            b.notas = notas.value(chave(c));
            if (cubagens.contains(chave(c)))
                b.cubagem = cubagens.value(chave(c));
            run.linha(f, linhaCnh(b));
            run.passo();
        }
    };
    // Leaving the loop only shortens the file; this is how the run learns that it was cancelled
    // and was not simply finished.
    contas.cancelado = [this] { return m_cancelado; };
    contas.mensagemFinal = [] { return QStringLiteral("Arquivo de Chn gerado com Sucesso!"); };
    const ExecucaoDaExportacao::Resultado r = execucao().executa(contas);
    if (r == ExecucaoDaExportacao::Resultado::Gerado) {
        ExecucaoDaExportacao::Passos partes;
        partes.seleciona = [&] {
            frame::abreSelecao(ClientDataSet_Cliente, consulta::PartesPorvendil,
                               p + data::Params{textoDoRegistro("TipoDeContato", QStringLiteral("TELEFONE COMERCIAL"))});
            // the parties of bills always exist: an empty list still writes its (empty) file
            return std::max(ClientDataSet_Cliente->recordCount(), 1);
        };
        partes.escreve = [&](ExecucaoDaExportacao &run) {
            const int f = run.arquivo(caminho("Edit2"), true);
            for (data::ClientDataSet *k = ClientDataSet_Cliente; !k->eof() && !m_cancelado; k->next()) {
                // The empty second value holds the place of `fantasia`, which this file does not
                // use; without it each later value would move into the wrong member.
                run.linha(f, linhaCli({campo(*k, "Uf"), QString(), campo(*k, "RazaoSocial"), campo(*k, "TipoDeEndereco"), campo(*k, "Endereco"),
                                       campo(*k, "Numero"), campo(*k, "Cidade"), campo(*k, "Bairro"), campo(*k, "Cep"), campo(*k, "Cnpj"),
                                       campo(*k, "Inscricao"), campo(*k, "Contato")}));
                run.passo();
            }
        };
        partes.cancelado = [this] { return m_cancelado; };
        partes.mensagemFinal = [] { return QStringLiteral("Arquivo de Cliente gerado com Sucesso!"); };
        // A cancel here removes only the parties' file; the bills' file, already complete, stays.
        if (execucao().executa(partes) == ExecucaoDaExportacao::Resultado::Cancelado)
            cancela("Edit2");
    } else if (r == ExecucaoDaExportacao::Resultado::Cancelado) {
        cancela("Edit1");
    }
    // Reached after every result, so Gerar comes back also after a cancel or an empty period. In
    // the latter case the buttons were never swapped and the call changes nothing in them.
    rodando(false);
    liberaEntradas();
}

}  // namespace cv::exports::installation
