/*
 * Lays out a freight contract on one A4 portrait page as a print::Report with a single Title band.
 * A flat record of texts, ContratoImpresso, stands between data and layout: one function fills it
 * from a trip's datasets, another from a loaded contract's, and a shared constructor places it at
 * fixed millimetre positions. The issuer's name, address and login come from the session's
 * configuration, and the clauses from defaults that the installation can replace. Missing rows or
 * fields become blank text, so the form still prints. The general query dataset is a scratch
 * cursor that several steps reuse in turn, so each step closes it before setting its own command.
 */
#include "contracts/printouts/ContratoPaginado.h"

#include "contracts/printouts/Cfv.h"
#include "contracts/printouts/ConsultasDaImpressao.h"
#include "manifests/printouts/ImpressaoViagem.h"
#include "manifests/printouts/ManifestoInterno.h"
#include "platform/data/ClientDataSet.h"
#include "platform/os/IniFile.h"
#include "platform/os/InstallFolder.h"
#include "platform/print/Report.h"
#include "platform/text/NumberFormat.h"
#include "shell/Config.h"
#include "shell/LogoDeCliente.h"

#include <QDateTime>
#include <QDir>

namespace cv::contracts::printouts {

namespace {

using print::Band;
using print::FontSpec;
using print::ReportItem;

constexpr double LarguraDoContrato = 189.97;
constexpr double AlturaDoContrato = 276.75;

// The installation's texts of this page: "ContratoDeFrete.ini" in the installation folder.
QString textoDaInstalacaoDoContrato(const QString &secao, const QString &chave)
{
    // The file is opened anew on each call, so an edited text takes effect at the next print.
    // Trimming makes a key that holds only blanks equal to a key left out, and the callers test
    // for that with isEmpty().
    return os::IniFile(QDir(os::installFolder()).filePath(QStringLiteral("ContratoDeFrete.ini"))).readString(secao, chave).trimmed();
}

QString campoDoContrato(const data::ClientDataSet *ds, const char *nome)
{
    // A null, closed or empty dataset reads as blank text, as does a field the dataset does not
    // have. The callers can therefore copy dozens of fields without testing each one. The value
    // comes from the current row; the cursor is not moved.
    if (!ds || !ds->active() || ds->isEmpty())
        return {};
    const data::Field *f = ds->findField(QLatin1String(nome));
    return f ? f->asString().trimmed() : QString();
}

QString dataDoContrato(const data::ClientDataSet *ds, const char *nome)
{
    if (!ds || !ds->active() || ds->isEmpty())
        return {};
    // A null date has to be told apart here so that it prints as a blank. In the format, capital
    // MM is the month; lower case mm would print minutes.
    const data::Field *f = ds->findField(QLatin1String(nome));
    return f && !f->isNull() ? f->asDateTime().date().toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// Two decimals and no thousands mark, for the value lines and the balance alike.
QString valorDoContrato(double v) { return text::formatFloat(u"0.00", v); }

// Observation lines 1 and 2 of the contract.
void observacoesDoContrato(data::ClientDataSet *obs, ContratoImpresso &c)
{
    if (!obs || !obs->active())
        return;
    int n = 0;
    // Moves the dataset's cursor, so it cannot take a const dataset as the field readers do. The
    // first row goes to observacao1, the second to observacao2, and further rows are not read;
    // with a single row observacao2 stays empty.
    for (obs->first(); !obs->eof() && n < 2; obs->next(), ++n)
        (n == 0 ? c.observacao1 : c.observacao2) = obs->fieldByName(QStringLiteral("Observacao"))->asString();
}

QString saldoDoContrato(data::ClientDataSet *lancamentos)
{
    // The balance line is printed even with no entries, as zero. The trip's path passes a null
    // pointer on purpose to get this result when there is no contract row.
    if (!lancamentos || !lancamentos->active())
        return QStringLiteral("Saldo R$ ") + valorDoContrato(0);
    const double credito = lancamentos->aggregateValue(QStringLiteral("TotalCredito")).toDouble();
    const double debito = lancamentos->aggregateValue(QStringLiteral("TotalDebito")).toDouble();
    // Credits less debits: a credit total of 1500 and a debit total of 400 give a balance of 1100.
    // Both totals are aggregates named in the dataset, so the rows are not walked here.
    return QStringLiteral("Saldo R$ ") + valorDoContrato(credito - debito);
}

// Fills the record from the trip's data, where owner, driver and vehicle share one row and their
// fields differ by name: "Endereco" is the driver's, "EnderecoProprietario" the owner's.
ContratoImpresso daViagem(manifests::printouts::TForm_ImpressaoViagem &d, const QString &numeroDaViagem, const QString &manifestos)
{
    ContratoImpresso c;
    // All three are pointers to const: this part only reads the current rows and leaves the
    // cursors where the caller put them.
    const data::ClientDataSet *v = d.ClientDataSet_ViaNovo, *cf = d.ClientDataSet_ContratoDeFrete, *m = d.ClientDataSet_ViaManifestoNovo;
    c.emissao = dataDoContrato(cf, "Emissao");
    c.numeroDaViagem = numeroDaViagem.trimmed();
    c.filialEmitente = campoDoContrato(m, "SiglaOrigem");
    c.contrato = campoDoContrato(cf, "Contrato");
    c.proprietario = campoDoContrato(v, "NomeDoProprietario");
    c.tipoDeEnderecoProprietario = campoDoContrato(v, "TipoDeEnderecoProprietario");
    c.enderecoProprietario = campoDoContrato(v, "EnderecoProprietario");
    c.numeroProprietario = campoDoContrato(v, "NumeroProprietario");
    c.cidadeProprietario = campoDoContrato(v, "CidadeProprietario");
    c.ufProprietario = campoDoContrato(v, "UfProprietario");
    c.telefoneProprietario = campoDoContrato(v, "TelefoneProprietario");
    // In the trip's row "Proprietario" holds the owner's CNPJ or CPF and the name has its own
    // field. "Motorista" below is likewise the driver's CPF.
    c.cnpjCpfProprietario = campoDoContrato(v, "Proprietario");
    c.motorista = campoDoContrato(v, "NomeDoMotorista");
    c.tipoDeEndereco = campoDoContrato(v, "TipoDeEndereco");
    c.endereco = campoDoContrato(v, "Endereco");
    c.numero = campoDoContrato(v, "Numero");
    c.cidade = campoDoContrato(v, "Cidade");
    c.uf = campoDoContrato(v, "Uf");
    c.telefone = campoDoContrato(v, "Telefone");
    c.cpfMotorista = campoDoContrato(v, "Motorista");
    c.cnh = campoDoContrato(v, "Cnh");
    c.validadeDaCnh = dataDoContrato(v, "ValidadeDaCnh");
    c.placa = campoDoContrato(v, "Placa");
    c.marca = campoDoContrato(v, "Marca");
    c.cor = campoDoContrato(v, "Cor");
    c.ano = campoDoContrato(v, "Ano");
    c.segundaPlaca = campoDoContrato(v, "SegundaPlaca");
    c.cidadeDescarga = campoDoContrato(m, "CidadeDestino");
    c.ufDescarga = campoDoContrato(m, "UfDestino");
    const data::ClientDataSet *bills = d.ClientDataSet_ViagemManifestoCtrcNovo;
    // The weight stays blank, not zero, while the bills' dataset is closed. It prints with three
    // decimals, unlike the money values.
    if (bills->active())
        c.peso = text::formatFloat(u"0.000", bills->aggregateValue(QStringLiteral("PesoTotal")).toDouble());
    // Without a contract row the value lines and observations stay empty, whatever the entry and
    // observation datasets hold at that moment. The balance below follows the same condition, so
    // the lines and their total agree.
    if (cf->active() && !cf->isEmpty()) {
        c.valores = linhasDeValoresDoContrato(*d.ClientDataSet_ContratoDeFreteLcto, *d.ClientDataSet_Geral);
        observacoesDoContrato(d.ClientDataSet_ContratoDeFreteObs, c);
    }
    c.saldo = saldoDoContrato(cf->active() && !cf->isEmpty() ? d.ClientDataSet_ContratoDeFreteLcto : nullptr);
    c.manifestos = manifestos.trimmed();
    return c;
}

// Fills the same record from the contract's data, where owner, driver, vehicle and branches each
// have their own dataset. The weight is not set on this path, so its place on the page prints
// blank.
ContratoImpresso doContrato(TForm_Cfv &d, const QString &numeroDaViagem)
{
    ContratoImpresso c;
    const data::ClientDataSet *k = d.ClientDataSet_Contrato, *p = d.ClientDataSet_Proprietario, *m = d.ClientDataSet_Motorista,
                              *v = d.ClientDataSet_Veiculo;
    c.emissao = dataDoContrato(k, "Emissao");
    c.numeroDaViagem = numeroDaViagem.trimmed();
    // the issuing branch's abbreviation and the destination branch's city: the contract data
    // holds no manifest row
    c.filialEmitente = campoDoContrato(d.ClientDataSet_FilialOrigem, "Sigla");
    c.contrato = campoDoContrato(k, "Contrato");
    c.proprietario = campoDoContrato(p, "Nome");
    c.tipoDeEnderecoProprietario = campoDoContrato(p, "TipoDeEndereco");
    c.enderecoProprietario = campoDoContrato(p, "Endereco");
    c.numeroProprietario = campoDoContrato(p, "Numero");
    c.cidadeProprietario = campoDoContrato(p, "Cidade");
    c.ufProprietario = campoDoContrato(p, "Uf");
    c.telefoneProprietario = campoDoContrato(p, "Telefone");
    c.cnpjCpfProprietario = campoDoContrato(p, "CnpjCpf");
    c.motorista = campoDoContrato(m, "Nome");
    c.tipoDeEndereco = campoDoContrato(m, "TipoDeEndereco");
    c.endereco = campoDoContrato(m, "Endereco");
    c.numero = campoDoContrato(m, "Numero");
    c.cidade = campoDoContrato(m, "Cidade");
    c.uf = campoDoContrato(m, "Uf");
    c.telefone = campoDoContrato(m, "Telefone");
    // The CPF and, further down, the second plate are taken from the contract's own row, so they
    // print even when the driver's or vehicle's dataset is empty.
    c.cpfMotorista = campoDoContrato(k, "Motorista");
    c.cnh = campoDoContrato(m, "Cnh");
    c.validadeDaCnh = dataDoContrato(m, "ValidadeDaCnh");
    c.placa = campoDoContrato(v, "Placa");
    c.marca = campoDoContrato(v, "Marca");
    c.cor = campoDoContrato(v, "Cor");
    c.ano = campoDoContrato(v, "Ano");
    c.segundaPlaca = campoDoContrato(k, "SegundaPlaca");
    c.cidadeDescarga = campoDoContrato(d.ClientDataSet_FilialDestino, "Cidade");
    c.ufDescarga = campoDoContrato(d.ClientDataSet_FilialDestino, "Uf");
    // This call uses ClientDataSet_Geral for its lookups, so it has to finish before the manifest
    // query below takes the same dataset.
    c.valores = linhasDeValoresDoContrato(*d.ClientDataSet_Lancamento, *d.ClientDataSet_Geral);
    observacoesDoContrato(d.ClientDataSet_Observacao, c);
    c.saldo = saldoDoContrato(d.ClientDataSet_Lancamento);
    // the list of the contract's trip, each number after a blank
    data::ClientDataSet &g = *d.ClientDataSet_Geral;
    // Closed first because the dataset is shared and may still be open from a lookup that failed
    // in the value lines. The command text and parameters are then replaced before it opens again.
    g.close();
    g.setCommandText(QString::fromUtf8(consulta::ManifestosDaViagemDoContrato));
    g.setParam(QStringLiteral("Filial"), campoDoContrato(k, "Filial"));
    g.setParam(QStringLiteral("Controle"), campoDoContrato(k, "Controle"));
    g.open();
    QString lista;
    for (g.first(); !g.eof(); g.next())
        lista += u' ' + g.field(0)->asString().trimmed();
    g.close();
    // The loop puts a blank before each number, so 101 and 102 build " 101 102"; trimming drops
    // the leading blank. A trip with no manifests gives empty text.
    c.manifestos = lista.trimmed();
    return c;
}

// The page's standard face. Most labels use the defaults, 8 points and bold; the section captions
// ask for 7, and the value lines for normal weight.
FontSpec fonteDoContrato(double tamanho = 8, bool negrito = true)
{
    FontSpec f;
    f.family = QStringLiteral("Courier New");
    f.pointSize = tamanho;
    f.bold = negrito;
    return f;
}

// Appends items to a band's list through a reference, so the band must outlive it. Items appended
// straight to the band land in the same list, in call order.
struct Montagem {
    QList<ReportItem> &itens;

    void texto(const char *nome, double l, double t, double w, const QString &s, double tamanho = 8, bool negrito = true,
               Qt::Alignment a = Qt::AlignLeft)
    {
        // The height follows from the type size: 0.3528 mm to a point, plus a quarter. So 8 points
        // give about 3.53 mm and 7 points about 3.09 mm. A null name leaves the item unnamed,
        // which suits fixed captions.
        ReportItem i = ReportItem::label(nome ? QLatin1String(nome) : QString(), QRectF(l, t, w, tamanho * 0.3528 * 1.25), s,
                                         fonteDoContrato(tamanho, negrito));
        // Vertical alignment is added here; callers pass only the horizontal part.
        i.align = a | Qt::AlignTop;
        itens.append(i);
    }
    // A rule is a rectangle of zero height, and the vertical one below has zero width. With the
    // defaults it crosses the full width of the contract.
    void regua(double t, double l = 0, double w = LarguraDoContrato) { itens.append(ReportItem::line(QRectF(l, t, w, 0))); }
    void vertical(double l, double t, double h) { itens.append(ReportItem::line(QRectF(l, t, 0, h))); }
    // For texts of unknown length: each list entry is a paragraph that wraps to the box's width.
    // The box itself keeps the size it is given.
    void memo(const char *nome, const QRectF &r, const QStringList &linhas, const FontSpec &f)
    {
        ReportItem i;
        i.kind = ReportItem::Kind::Memo;
        i.name = QLatin1String(nome);
        i.rectMm = r;
        i.lines = linhas;
        i.font = f;
        i.wordWrap = true;
        itens.append(i);
    }
};

// The clauses' headings and their default paragraphs.
struct Clausula {
    const char *titulo;
    const char *paragrafo;
};
// The position in this table is the key in the installation's file: the first entry is "1", the
// tenth "10". Inserting or moving an entry would put an installation's own paragraph under another
// heading, so a new clause belongs at the end. The texts are UTF-8 bytes and are decoded when the
// lines are built.
const Clausula clausulasPadrao[] = {
    {"CLÁUSULA PRIMEIRA - DO OBJETO.",
     "O presente contrato tem por objeto a prestação, pelo SUBCONTRATADO, do serviço de transporte rodoviário das cargas que "
     "lhe forem entregues pela SUBCONTRATANTE, nos termos da Lei 11.442/2007."},
    {"CLÁUSULA SEGUNDA - DO PRAZO",
     "O contrato vigora por prazo indeterminado e pode ser rescindido por qualquer das partes mediante aviso prévio de 30 "
     "(trinta) dias."},
    {"CLÁUSULA TERCEIRA - DAS OBRIGAÇÕES.",
     "Cabe à SUBCONTRATANTE entregar a carga com os documentos fiscais e pagar o preço ajustado; cabe ao SUBCONTRATADO "
     "transportá-la com zelo e entregá-la no destino, no prazo combinado."},
    {"CLÁUSULA QUARTA - DA MUDANÇA E/OU ALTERAÇÃO DE VEÍCULO",
     "Qualquer troca ou alteração do veículo indicado neste contrato deve ser comunicada previamente à SUBCONTRATANTE."},
    {"CLÁUSULA QUINTA - DO PREÇO e CONDIÇÕES.",
     "O preço do serviço é o fixado neste contrato, pago nas condições nele descritas, deduzidos os tributos retidos na forma "
     "da lei."},
    {"CLÁUSULA SEXTA - DAS DESPESAS",
     "As despesas com combustível, manutenção, pedágios não reembolsados e demais custos da viagem correm por conta do "
     "SUBCONTRATADO."},
    {"CLÁUSULA SÉTIMA - DA NATUREZA DO CONTRATO.",
     "Este contrato tem natureza comercial e não gera vínculo empregatício entre as partes."},
    {"CLÁUSULA OITAVA - CLÁUSULA PENAL.",
     "A parte que descumprir este contrato pagará à outra multa de 50% (cinquenta por cento) do valor do contrato."},
    {"CLÁUSULA NONA - DA ARBITRAGEM.",
     "As controvérsias oriundas deste contrato serão resolvidas por arbitragem, nos termos da Lei 9.307/96."},
    {"CLÁUSULA DÉCIMA - DO FORO.",
     "Fica eleito o foro da cidade da SUBCONTRATANTE para dirimir as questões não resolvidas na forma da cláusula anterior."},
};

} // namespace

// Makes one text line per entry, in the dataset's order, and leaves that dataset at its end. The
// second dataset is borrowed for the descriptions: whatever it held is lost.
QStringList linhasDeValoresDoContrato(data::ClientDataSet &lancamentos, data::ClientDataSet &geral)
{
    QStringList linhas;
    if (!lancamentos.active())
        return linhas;
    for (lancamentos.first(); !lancamentos.eof(); lancamentos.next()) {
        // a line that cannot be built is left out
        try {
            const QString codigo = lancamentos.fieldByName(QStringLiteral("CodigoDoLancamento"))->asString().trimmed();
            // Closing at the start of each pass also clears up after an entry that failed between
            // open and close, since the catch block does not close it.
            geral.close();
            geral.setCommandText(QString::fromUtf8(consulta::DescricaoDoLancamento));
            geral.setParam(QStringLiteral("P0"), codigo);
            geral.open();
            // An unknown code keeps its line with an empty description: code 12 then starts the
            // line as "12- - R$ ".
            const QString descricao = geral.isEmpty() ? QString() : geral.field(0)->asString().trimmed();
            geral.close();
            const double debito = lancamentos.fieldByName(QStringLiteral("Debito"))->asFloat();
            // The debit is used when it is not zero, else the credit: debit 350 prints 350; debit
            // 0 with credit 1500 prints 1500. The line does not show which side the amount came
            // from; only the balance does.
            const double valor = debito != 0 ? debito : lancamentos.fieldByName(QStringLiteral("Credito"))->asFloat();
            linhas << codigo + u'-' + descricao + QStringLiteral(" - R$ ") + valorDoContrato(valor);
        } catch (const std::exception &) {
        }
    }
    return linhas;
}

// Yields three entries per clause (heading, paragraph, blank line) and then the closing sentence:
// 31 entries for the ten clauses.
QStringList clausulasDoContrato()
{
    QStringList l;
    int n = 0;
    for (const Clausula &c : clausulasPadrao) {
        ++n;
        // Only the paragraph can be replaced; the heading and the closing sentence are fixed. An
        // empty answer means the key was left out, and the default paragraph stands.
        const QString proprio = textoDaInstalacaoDoContrato(QStringLiteral("Clausulas"), QString::number(n));
        l << QString::fromUtf8(c.titulo) << (proprio.isEmpty() ? QString::fromUtf8(c.paragrafo) : proprio) << QString();
    }
    l << QString::fromUtf8("E, por assim se acharem justas e contratadas, assinam o presente instrumento, em duas vias de um só "
                           "teor e mesma forma, para um só efeito, na presença das testemunhas.");
    return l;
}

// Picks the issuer's name for the header, the contracting party and the signature. The trip's path
// takes the session's legal name directly; one trade name, on the contract's path, goes on to a
// choice by branch.
QString empresaDoContrato(const shell::TConfig &config, bool doContrato)
{
    if (!doContrato || config.NomeFantasia.trimmed() != QLatin1String("VRK TRANSPORTES"))
        return config.RazaoSocial.trimmed();
    const QString filial = config.Filial.trimmed();
    // Branch codes are compared as text, so "1" is not "01" and counts as unknown. An unknown
    // branch gets a placeholder name, which the layout recognises by its exact wording; change
    // both places together.
    if (filial != QLatin1String("01") && filial != QLatin1String("02") && filial != QLatin1String("03") &&
        filial != QLatin1String("04"))
        return QStringLiteral("Empresa Emitente");
    // the four legal names are the installation's; without one the session's stands
    const QString nome = textoDaInstalacaoDoContrato(QStringLiteral("VRK TRANSPORTES"), filial);
    return nome.isEmpty() ? config.RazaoSocial.trimmed() : nome;
}

// The record is filled completely before the shared constructor starts the layout. The false flag
// selects the session's legal name and the usual logo.
TForm_ImpContratoNovo::TForm_ImpContratoNovo(manifests::printouts::TForm_ImpressaoViagem &dados, const shell::TConfig &config,
                                             const QString &numeroDaViagem, const QString &manifestos)
    : TForm_ImpContratoNovo(daViagem(dados, numeroDaViagem, manifestos), config, false)
{
}

// Defined in this file, where print::Report is a complete type, as the unique_ptr needs in order
// to delete it.
TForm_ImpContratoNovo::~TForm_ImpContratoNovo() = default;

// Draws the page for both sources. The flag affects the object name, the issuer's name and the
// logo; the positions are the same. Within this constructor the flag hides the function of the
// same name.
TForm_ImpContratoNovo::TForm_ImpContratoNovo(const ContratoImpresso &c, const shell::TConfig &config, bool doContrato)
    : contrato(c), QuickRep_Relatorio(std::make_unique<print::Report>())
{
    setObjectName(doContrato ? QStringLiteral("Form_ImpContratoNovoRE") : QStringLiteral("Form_ImpContratoNovo"));
    print::Report &r = *QuickRep_Relatorio;
    r.setup = print::PageSetup::a4(false);
    r.setup.title = QStringLiteral("Contrato de Frete ") + c.contrato;
    // The page has no detail rows, since all its content is in the title band. The report must
    // therefore print although it is empty, and the detail band is switched off.
    r.printIfEmpty = true;
    r.detail.enabled = false;

    Band b(print::BandType::Title, AlturaDoContrato);
    b.frame = true;
    Montagem m{b.items};
    const shell::TConfig &k = config;
    const QString empresa = empresaDoContrato(config, doContrato);
    // Remembered for the signature, where the placeholder would read oddly under the line.
    const bool semNome = empresa == QLatin1String("Empresa Emitente");
    // The separators are fixed: "Rua", "das Flores" and "10" give "Rua das Flores,10". Empty parts
    // still leave their comma, slash or dash on the page.
    const QString endereco = k.TipoDeEndereco.trimmed() + u' ' + k.Endereco.trimmed() + u',' + k.Numero.trimmed();
    const QString bairro = k.Bairro.trimmed() + QStringLiteral(" - ") + k.Cidade.trimmed() + u'/' + k.Uf.trimmed() +
                           QStringLiteral(" - Cep ") + k.Cep.trimmed();
    const QString fone = QStringLiteral("Telefone ") + k.Fone.trimmed();
    const QString cnpj = QStringLiteral("CNPJ ") + k.CnpjFilial.trimmed() + QStringLiteral(" IE ") + k.Inscricao.trimmed();
    const QString cidade = k.Cidade.trimmed() + u'/' + k.Uf.trimmed();

    // the logo goes to the header picture, shown
    ReportItem logo;
    logo.kind = ReportItem::Kind::Image;
    logo.name = QStringLiteral("Logo");
    logo.rectMm = QRectF(0.3, 0.8, 37.8, 21.2);
    logo.fit = print::ImageFit::Zoom;
    // Starts with the logo that the internal manifest uses for this trade name; the contract's
    // path may then replace it with a picture per branch.
    QString nomeDoLogo = manifests::printouts::logoDoManifestoInterno(k.NomeFantasia);
    // VRK's contract data takes a picture per branch, a blank one for "04"
    if (doContrato && k.NomeFantasia.trimmed() == QLatin1String("VRK TRANSPORTES"))
        nomeDoLogo = k.Filial.trimmed() == QLatin1String("04") ? QString() : QStringLiteral("Vrk") + k.Filial.trimmed();
    // An empty name means no picture: the item is still added, but without an image. The form that
    // supplies the picture is a temporary, so the image is taken out of it within the same
    // statement.
    if (!nomeDoLogo.isEmpty())
        logo.image = shell::TForm_LogoDeCliente().imagem(nomeDoLogo).toImage();
    b.items.append(logo);

    // The left column starts just right of the logo, which ends at 38.1. The values of the right
    // column are right-aligned in boxes that end at about 189.
    m.texto("Empresa", 38.9, 1.6, 63.5, empresa);
    m.texto("Endereco", 38.9, 5.8, 63.5, endereco);
    m.texto("Bairro", 38.9, 10.1, 63.5, bairro);
    m.texto("Telefone", 38.9, 14.0, 63.5, fone);
    m.texto("Cnpj", 38.9, 17.7, 63.5, cnpj);
    m.texto("Cidade", 125.9, 1.6, 40, cidade);
    m.texto("Emissao", 166.2, 1.6, 22.8, c.emissao, 8, true, Qt::AlignRight);
    m.texto(nullptr, 125.9, 5.8, 30, QString::fromUtf8("Página"));
    // The page number is known only when the report runs, so this is a system item and not a text.
    // It bypasses the helper and needs its font and alignment set by hand.
    ReportItem pagina = ReportItem::systemData(QStringLiteral("Pagina"), QRectF(175.7, 5.8, 13.2, 3.5), print::SystemData::PageNumber);
    pagina.font = fonteDoContrato();
    pagina.align = Qt::AlignRight | Qt::AlignTop;
    b.items.append(pagina);
    m.texto(nullptr, 125.9, 10.1, 40, QString::fromUtf8("Viagem nº "));
    m.texto("Viagem", 170.4, 10.1, 18.8, c.numeroDaViagem, 8, true, Qt::AlignRight);
    m.texto(nullptr, 125.9, 14.0, 40, QStringLiteral("Filial Emitente"));
    m.texto("FilialEmitente", 166.2, 14.0, 22.8, c.filialEmitente, 8, true, Qt::AlignRight);
    m.texto(nullptr, 125.9, 17.7, 40, QString::fromUtf8("Contrato de Frete nº "));
    m.texto("Contrato", 166.2, 17.7, 22.8, c.contrato, 8, true, Qt::AlignRight);
    m.regua(22.5);
    // Built by hand because the helper has no parameter for the colour.
    ReportItem titulo = ReportItem::label(QStringLiteral("Titulo"), QRectF(1.9, 23.3, 120, 3.2),
                                          QString::fromUtf8("INSTRUMENTO DE SUBCONTRATAÇÃO DE TRANSPORTE RODOVIÁRIO DE CARGA"),
                                          fonteDoContrato(7));
    titulo.font.color = Qt::blue;
    b.items.append(titulo);
    m.texto(nullptr, 126.5, 23.3, 41.3, QStringLiteral("CONDIÇÕES GERIAS DESTE CONTRATO"), 7, true, Qt::AlignHCenter);
    m.regua(27.5);
    // Divides parties from clauses. It ends at 27.8 + 170.9 = 198.7, exactly on the rule above the
    // signatures; moving that rule means changing this length as well.
    m.vertical(96.3, 27.8, 170.9);
    FontSpec estreita;
    estreita.family = QStringLiteral("Arial Narrow");
    estreita.pointSize = 5;
    // The small narrow type lets all the clauses share one box, which ends at 198.4, just above
    // the rule. Longer paragraphs from the installation have to fit the same height.
    m.memo("Clausulas", QRectF(96.8, 28.3, 92.6, 170.1), clausulasDoContrato(), estreita);

    m.texto(nullptr, 1.9, 28.8, 22, QStringLiteral("SUBCONTRATANTE"), 7);
    // Left half of the page: the boxes start at 24.6 and end at 96.0, short of the dividing line
    // at 96.3, and the section rules stop at 95.8.
    m.texto("EmpresaContratante", 24.6, 28.6, 71.4, empresa);
    m.texto(nullptr, 24.6, 32.8, 71.4, endereco);
    m.texto(nullptr, 24.6, 37.6, 71.4, bairro);
    m.texto(nullptr, 24.6, 42.1, 71.4, fone);
    m.texto(nullptr, 24.6, 46.8, 71.4, cnpj);
    m.regua(51.6, 0, 95.8);
    m.texto(nullptr, 1.9, 52.7, 22, QStringLiteral("SUBCONTRATADO"), 7);
    m.texto("Proprietario", 24.6, 52.7, 71.4, c.proprietario);
    m.texto(nullptr, 24.6, 56.9, 12.2, c.tipoDeEnderecoProprietario);
    m.texto(nullptr, 37.8, 56.9, 46.8, c.enderecoProprietario);
    m.texto(nullptr, 86.3, 56.9, 10.1, c.numeroProprietario, 8, true, Qt::AlignRight);
    m.texto(nullptr, 24.6, 61.6, 60.1, c.cidadeProprietario);
    m.texto(nullptr, 86.3, 61.6, 10.1, c.ufProprietario, 8, true, Qt::AlignRight);
    m.texto(nullptr, 24.6, 66.1, 71.4, c.telefoneProprietario);
    m.texto("CnpjCpfProprietario", 24.6, 70.4, 71.4, c.cnpjCpfProprietario);
    m.regua(76.2, 0, 95.8);
    m.texto(nullptr, 1.9, 78.1, 22, QStringLiteral("MOTORISTA"), 7);
    m.texto("Motorista", 24.3, 77.0, 71.4, c.motorista);
    m.texto(nullptr, 24.3, 81.2, 12.2, c.tipoDeEndereco);
    m.texto(nullptr, 37.8, 81.2, 46.8, c.endereco);
    m.texto(nullptr, 86.0, 81.2, 10.1, c.numero, 8, true, Qt::AlignRight);
    m.texto(nullptr, 24.3, 86.0, 60.1, c.cidade);
    m.texto(nullptr, 86.0, 86.0, 10.1, c.uf, 8, true, Qt::AlignRight);
    m.texto(nullptr, 24.3, 90.5, 71.4, c.telefone);
    m.texto("CpfMotorista", 24.3, 94.7, 71.4, c.cpfMotorista);
    m.texto(nullptr, 24.3, 99.5, 6, QStringLiteral("CNH"));
    m.texto("Cnh", 30.7, 99.5, 31.5, c.cnh);
    m.texto(nullptr, 62.7, 99.5, 11, QStringLiteral("VAL."));
    m.texto("ValidadeDaCnh", 74.6, 99.5, 21.2, c.validadeDaCnh);
    m.regua(106.1, 0, 95.8);
    m.texto(nullptr, 1.9, 107.4, 22, QString::fromUtf8("VEÍCULO"), 7);
    m.texto("Placa", 24.3, 107.7, 31.0, c.placa);
    m.texto("Marca", 24.3, 112.2, 71.4, c.marca);
    m.texto("Cor", 24.3, 116.7, 71.4, c.cor);
    m.texto(nullptr, 24.3, 121.4, 8, QStringLiteral("ANO"));
    m.texto("Ano", 32.0, 121.4, 29.1, c.ano);
    m.texto(nullptr, 24.3, 126.2, 16, QString::fromUtf8("2ª PLACA"));
    m.texto("SegundaPlaca", 40.5, 125.9, 50.3, c.segundaPlaca);
    m.regua(133.1, 0, 95.8);
    m.texto(nullptr, 1.3, 134.1, 94.2, QStringLiteral("SERVIÇOS CONTRATODOS"), 7, true, Qt::AlignHCenter);
    m.regua(138.1, 0, 95.8);
    m.texto(nullptr, 1.9, 139.2, 54, QStringLiteral("Local de carregamento"));
    // The place of loading is the city of the session's branch, taken from the configuration; the
    // contract's record has no field for it.
    m.texto("LocalDeCarregamento", 56.1, 139.2, 39.4, cidade, 8, true, Qt::AlignRight);
    m.texto(nullptr, 1.9, 143.7, 54, QStringLiteral("Local de descarregamento"));
    m.texto("CidadeDescarga", 56.1, 143.7, 31.2, c.cidadeDescarga, 8, true, Qt::AlignRight);
    m.texto("UfDescarga", 87.8, 143.7, 7.9, c.ufDescarga, 8, true, Qt::AlignRight);
    m.texto(nullptr, 1.9, 153.2, 58, QStringLiteral("Peso total da mercadoria"));
    m.texto("Peso", 60.3, 153.2, 35.5, c.peso, 8, true, Qt::AlignRight);
    m.texto("Emitente", 1.9, 191.6, 94, QStringLiteral("Emitido por ") + k.Login.trimmed());
    m.regua(198.7);
    m.texto(nullptr, 0.8, 199.5, 187.9, QStringLiteral("ASSITATURAS"), 7, true, Qt::AlignHCenter);
    m.regua(203.2);
    m.regua(211.9, 2.4, 79.4);
    m.regua(211.9, 109.3, 79.4);
    // Each signature has a rule and, below it, texts centred in a box of the same left edge and
    // width or nearly so. The placeholder name is replaced by a plain "Empresa" here.
    m.texto("AssinaturaEmpresa", 2.4, 213.0, 79.4, semNome ? QStringLiteral("Empresa") : empresa, 8, true, Qt::AlignHCenter);
    m.texto("AssinaturaMotorista", 109.3, 213.0, 79.4, c.motorista, 8, true, Qt::AlignHCenter);
    m.texto(nullptr, 2.6, 216.7, 79.4, QStringLiteral("CNPJ ") + k.CnpjFilial.trimmed(), 8, true, Qt::AlignHCenter);
    m.texto(nullptr, 109.3, 216.7, 79.4, QStringLiteral("CPF ") + c.cpfMotorista, 8, true, Qt::AlignHCenter);
    m.regua(227.5, 2.4, 79.4);
    m.regua(227.5, 109.3, 79.4);
    m.texto(nullptr, 2.6, 228.3, 79.4, QStringLiteral("Testemunha (1)"), 8, true, Qt::AlignHCenter);
    m.texto(nullptr, 109.3, 228.3, 79.4, QStringLiteral("Testemunha (2)"), 8, true, Qt::AlignHCenter);
    m.regua(232.6);
    m.texto(nullptr, 0.8, 233.4, 187.9, QString::fromUtf8("PREÇO DOS SERVIÇOS E QUTAÇÃO"), 7, true, Qt::AlignHCenter);
    m.regua(236.8);
    // Separates the receipt on the left from the values on the right, and ends at 236.8 + 26.5 =
    // 263.3, on the rule above the observations.
    m.vertical(94.7, 236.8, 26.5);
    m.texto(nullptr, 1.3, 237.6, 92, QStringLiteral("Declaro ter recebido o valor correspondente neste"));
    m.texto(nullptr, 1.3, 241.3, 92, QStringLiteral("Recibo."));
    m.regua(254.5, 5.6, 79.4);
    m.texto("ReciboProprietario", 5.6, 255.6, 79.4, c.proprietario, 8, true, Qt::AlignHCenter);
    m.texto(nullptr, 5.6, 259.3, 79.4, c.cnpjCpfProprietario, 8, true, Qt::AlignHCenter);
    // The box ends at 258.5, right above the balance at 258.8. At about 3.53 mm a line it has room
    // for five full lines.
    m.memo("Valores", QRectF(96.3, 238.1, 92.3, 20.4), c.valores, fonteDoContrato(8, false));
    m.texto("Saldo", 95.8, 258.8, 92, c.saldo);
    m.regua(263.3);
    m.texto("Observacao1", 1.6, 263.8, 187.1, c.observacao1.trimmed());
    m.texto("Observacao2", 1.6, 267.8, 187.1, c.observacao2.trimmed());
    // The lowest item: 271.7 plus its height of about 3.53 ends near 275.2, inside the band's
    // 276.75. Little room is left for another line below it.
    m.texto("Manifestos", 1.6, 271.7, 187.1, QString::fromUtf8("Manifestos nº ") + c.manifestos.trimmed());
    // The band is copied into the report, so this has to stay last: items added to it afterwards
    // would not be printed.
    r.titles.append(b);
}

// Here the name means the function that reads the contract's data, and true is the flag for that
// path. Building this form runs queries on the data's general dataset, so a result the caller had
// open there is lost.
TForm_ImpContratoNovoRE::TForm_ImpContratoNovoRE(TForm_Cfv &dados, const shell::TConfig &config, const QString &numeroDaViagem)
    : TForm_ImpContratoNovo(doContrato(dados, numeroDaViagem), config, true)
{
}

} // namespace cv::contracts::printouts
