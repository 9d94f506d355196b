/*
 * Works in two separate stages: reading fills one plain value, and drawing turns that value into
 * pages without touching a server. ImprimeReciboAvaria picks the broker, leReciboAvaria gathers
 * the session settings, the process row, its nested invoices and the payee's name, and
 * reciboDeAvaria lays them out. On a page the header is drawn first because it hands back the
 * height where the invoice rows begin; the footer sits at a fixed height, so it can be drawn
 * before the rows. Columns absent from the result become blanks or zeros while reading, which
 * spares the layout code such checks.
 */
#include "service/ReciboAvaria.h"

#include "platform/data/ClientDataSet.h"
#include "platform/print/PageRender.h"
#include "platform/print/Report.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/text/DateFormat.h"
#include "platform/text/NumberFormat.h"
#include "registers/Comum.h"
#include "service/Consultas.h"
#include "service/Instalacao.h"
#include "service/Textos.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/Diversos.h"
#include "shell/LogoDeCliente.h"

namespace cv::service {

namespace {

// An invalid date prints as nothing, so a process with no trip or delivery list shows the bare
// label instead of a bogus date.
QString dia(const QDateTime &d) { return d.isValid() ? text::dateToStr(d.date()) : QString(); }
// No thousands separator here: 1234.5 comes out ungrouped with two decimals, while moeda below
// puts a separator after the 1.
QString reais(double v) { return text::formatFloat(u"0.00", v); }
QString moeda(double v) { return text::formatFloat(u"###,##0.00", v); }

// kRodape is where the footer starts and, less 10, the limit for invoice rows. The footer's last
// line lies 53 below it, at 275, and a Letter sheet is about 279 mm high, so there is hardly room
// to move it down.
constexpr double kEsquerda = 12, kDireita = 204, kRodape = 222;

// The incoming y is overwritten; on return it is the height of the first invoice row. It goes from
// 42 to 60 at the first block, then adds 22.5, 22.5 and 18.5 for blocks of four, four and three
// rows, and 9.5 for the column headings, giving 133. One more row in a block takes 4 away from the
// invoices of a page.
void cabecalho(print::Canvas &c, const ReciboAvaria &r, double &y)
{
    // Without a logo its corner stays blank; the letterhead text starts at 58 either way.
    if (!r.logo.isNull())
        c.image(QRectF(kEsquerda, 10, 40, 22), r.logo, print::ImageFit::Zoom);
    // Bold 11 serves the company name alone, because the loop switches to plain 8 after writing a
    // line.
    c.font() = print::FontSpec{u8("Arial"), 11, true};
    double ly = 14;
    // The outer trim drops the separator left by a blank first or last part, such as an address
    // without a number.
    const QString endereco = QStringList{r.tipoDeEndereco.trimmed(), r.endereco.trimmed(), r.numero.trimmed()}.join(u' ').trimmed();
    for (const QString &l : {r.razaoSocial, endereco, r.cidade.trimmed() + u'-' + r.uf.trimmed(), r.cep.trimmed(), r.cnpjEmpresa.trimmed(),
                             u8("e-mail ") + r.email.trimmed() + u8("   -    FONE ") + r.fone.trimmed()}) {
        c.textAt(58, ly, l);
        c.font() = print::FontSpec{u8("Arial"), 8};
        ly += 4;
    }
    // The six letterhead lines end at 34 and the logo at 32, so a fixed 42 clears both.
    y = 42;
    c.font() = print::FontSpec{u8("Arial"), 12, true};
    c.textAt(kEsquerda, y, u8("PROCESSO DE INDENIZAÇÃO Nº ") + r.filial.trimmed() + u'-' + r.lancamento.trimmed());
    y += 7;
    c.font() = print::FontSpec{u8("Arial"), 8};
    c.textAt(kEsquerda, y, u8("Situação"));
    c.textAt(120, y, r.cidade.trimmed() + u'-' + r.uf.trimmed() + u',' + u' ' + text::formatDateTime(u"dd/mm/yyyy hh:nn", r.impressoEm));
    y += 4;
    c.font() = print::FontSpec{u8("Arial"), 9, true};
    c.textAt(kEsquerda, y, linhaDaSituacao(r.situacao, r.pagamento));
    c.textAt(120, y, u8("Valor da Indenização R$ ") + reais(r.valorDaIndenizacao));
    y += 7;
    // Draws a titled block at y and moves y past it, by 4.5 for the title, 4 per row and 2 of gap.
    // It shares y by reference, so the order of the calls is the order on paper.
    const auto bloco = [&](const QString &titulo, const QList<QStringList> &linhas) {
        c.font() = print::FontSpec{u8("Arial"), 9, true};
        c.line(kEsquerda, y - 3.5, kDireita, y - 3.5);
        c.textAt(kEsquerda, y, titulo);
        y += 4.5;
        c.font() = print::FontSpec{u8("Arial"), 8};
        for (const QStringList &l : linhas) {
            // three columns, the first wide enough for a party's name
            const double xs[] = {kEsquerda, kEsquerda + 100, kEsquerda + 150};
            // A row may have fewer than three cells; a fourth would not be printed.
            for (int i = 0; i < l.size() && i < 3; ++i)
                c.textAt(xs[i], y, l[i]);
            y += 4;
        }
        y += 2;
    };
    bloco(u8("DADOS DA CARGA"),
          {{u8("CT-e nº ") + r.filialLancamento.trimmed() + u' ' + r.conhecimento.trimmed(), u8("Emissão ") + dia(r.dataDeEmissao)},
           {u8("Remetente ") + r.razaoSocialRem.trimmed(), u8("Cidade ") + r.cidadeRem.trimmed() + u' ' + r.ufRem.trimmed()},
           {u8("Destinatário ") + r.razaoSocialDes.trimmed(), u8("Cidade ") + r.cidadeDes.trimmed() + u' ' + r.ufDes.trimmed()},
           {u8("Total Volumes ") + QString::number(r.volumesTotal), u8("Peso Total ") + text::formatFloat(u"0.00", r.pesoTotal),
            u8("Valor Total das NFe's ") + reais(r.valorDaNota)}});
    bloco(u8("DADOS DA VIAGEM"),
          {{u8("Viagem ") + QStringList{r.filialViagem.trimmed(), r.serie.trimmed(), r.numeroDaViagem.trimmed()}.join(u' ').trimmed(),
            u8("Emissão ") + dia(r.emissaoViagem)},
           {u8("Manifesto ") + r.manifesto.trimmed(), u8("Arrumador ") + r.arrumador.trimmed()},
           {u8("Motorista ") + r.nomeMot.trimmed(), u8("Conferente ") + r.conferente.trimmed()},
           {u8("Veículo ") + r.placaViagem.trimmed(), u8("Tipo ") + r.descricaoTipo.trimmed(), u8("Marca ") + r.descricao.trimmed()}});
    bloco(u8("DADOS DA ENTREGA"),
          {{u8("Relação Entrega ") + QStringList{r.filialRE.trimmed(), r.serieRE.trimmed(), r.relacaoDeEntrega.trimmed()}.join(u' ').trimmed(),
            u8("Emissão ") + dia(r.emissaoRE)},
           {u8("Motorista ") + r.motoristaRE.trimmed()},
           {u8("Veículo ") + r.placaRE.trimmed(), u8("Tipo ") + r.descricaoTipoRE.trimmed(), u8("Marca ") + r.descricaoRE.trimmed()}});
    c.font() = print::FontSpec{u8("Arial"), 9, true};
    c.line(kEsquerda, y - 3.5, kDireita, y - 3.5);
    c.textAt(kEsquerda, y, u8("VOLUMES E NOTAS AVARIADAS"));
    y += 5;
    // These headings stand over columns drawn by reciboDeAvaria, so the x positions in both places
    // have to change together.
    c.font() = print::FontSpec{u8("Arial"), 8, true};
    c.textAt(kEsquerda, y, u8("NF-e"));
    c.textAt(45, y, u8("Vol"));
    c.textAt(60, y, u8("Valor"));
    c.textAt(90, y, u8("Descrição da Mercadoria Indenizada"));
    y += 4.5;
}

// Starts from kRodape and not from the running y, so it looks the same on a page with one invoice
// or a full one.
void rodape(print::Canvas &c, const ReciboAvaria &r)
{
    double y = kRodape;
    c.line(kEsquerda, y - 4, kDireita, y - 4);
    c.font() = print::FontSpec{u8("Arial"), 9, true};
    c.textAt(kEsquerda, y, u8("OCORRÊNCIA E/OU DANOS NA MERCADORIA TRANSPORTADA"));
    c.font() = print::FontSpec{u8("Arial"), 8};
    // The remarks get a box from 223.5 to 235.5, which ends before the receipt text at 239.
    c.textIn(QRectF(kEsquerda, y + 1.5, kDireita - kEsquerda, 12), r.observacao.trimmed(), Qt::AlignLeft | Qt::AlignTop);
    y += 17;
    c.textAt(kEsquerda, y, u8("Recebi da empresa, ") + r.razaoSocial.trimmed());
    y += 4;
    // Figures and words come from the same value, so the two cannot disagree about the process.
    c.textAt(kEsquerda, y, u8("a quantia de R$ ") + reais(r.valorDaIndenizacao) + u8(" (") + shell::ValorPorExtensoSemPreenchimento(r.valorDaIndenizacao).trimmed() + u')');
    y += 4;
    c.textAt(kEsquerda, y, u8("referente a avaria durante o transporte das mercadorias acima relacionadas."));
    y += 10;
    c.textAt(120, y, u8("Atenciosamente"));
    c.textAt(kEsquerda, y, u8("Ciente"));
    y += 10;
    const QString traco(50, u'_');
    c.textAt(120, y, traco);
    c.textAt(kEsquerda, y, traco);
    y += 4;
    c.textAt(120, y, r.nomeDoIndenizado.trimmed());
    c.textAt(kEsquerda, y, r.razaoSocial.trimmed());
    y += 4;
    c.textAt(120, y, r.cnpjIndenizado.trimmed());
    c.textAt(kEsquerda, y, u8("Emitido por ") + r.login.trimmed());
}

// A column missing from the result reads as an empty string, so a view without it still yields a
// receipt. The two readers below follow the same idea for dates and numbers.
QString texto(data::ClientDataSet &ds, const char *nome)
{
    const data::Field *f = ds.findField(QLatin1String(nome));
    return f ? f->asString().trimmed() : QString();
}
// Missing and null both give an invalid date, which dia prints as blank.
QDateTime quando(data::ClientDataSet &ds, const char *nome)
{
    const data::Field *f = ds.findField(QLatin1String(nome));
    return f && !f->isNull() ? f->asDateTime() : QDateTime();
}
double numero(data::ClientDataSet &ds, const char *nome)
{
    const data::Field *f = ds.findField(QLatin1String(nome));
    return f && !f->isNull() ? f->value().toDouble() : 0;
}

} // namespace

// The state is compared trimmed but case-sensitively, and an unknown or empty one falls through to
// the neutral label. The payment date is used only for "PAGAMENTO EFETUADO".
QString linhaDaSituacao(const QString &situacao, const QDateTime &pagamento)
{
    const QString sit = situacao.trimmed();
    if (sit == QLatin1String("ABERTA"))
        return u8("AGUARDANDO LANÇAMENTO NO FINANCEIRO");
    if (sit == QLatin1String("AGUARDANDO PAGAMENTO"))
        return sit;
    if (sit == QLatin1String("PAGAMENTO EFETUADO"))
        return u8("PAGAMENTO EFETUADO EM ") + dia(pagamento);
    return u8("Situação");
}

// Header and footer are drawn before the loop, so a process without invoices still gives one
// complete page.
print::PageDocument reciboDeAvaria(const ReciboAvaria &r)
{
    print::PageSetup setup = print::PageSetup::letter();
    setup.marginsMm = {0, 0, 0, 0};
    setup.title = u8("Recibo de CT-e");
    return print::drawPages(setup, [&](print::Canvas &c) {
        double y = 0;
        cabecalho(c, r, y);
        rodape(c, r);
        c.font() = print::FontSpec{u8("Arial"), 8};
        for (const ReciboAvaria::Linha &l : r.linhas) {
            // Tested before a row is written, so a page that is exactly full is not followed by an
            // empty one. Rows run from 133 in steps of 4 up to 209, which makes 20 to a page; the
            // 21st would fall at 213, past 212, and opens the next page. The font is set again
            // there because the header leaves bold behind.
            if (y > kRodape - 10) {
                c.newPage();
                cabecalho(c, r, y);
                rodape(c, r);
                c.font() = print::FontSpec{u8("Arial"), 8};
            }
            c.textAt(kEsquerda, y, l.notaFiscal.trimmed());
            c.textAt(45, y, QString::number(l.volumes));
            // Right aligned between 50 and 82, clear of the description at 90. The box is as tall
            // as the row step, so neighbouring amounts do not overlap.
            c.textIn(QRectF(50, y - 2.9, 32, 4), moeda(l.valor), Qt::AlignRight | Qt::AlignTop);
            c.textAt(90, y, l.descricao.trimmed());
            y += 4;
        }
    });
}

ReciboAvaria leReciboAvaria(remote::ConnectionBroker *operacional, const QString &filial, const QString &lancamento)
{
    const shell::TConfig &cfg = shell::Config();
    ReciboAvaria r;
    r.razaoSocial = cfg.RazaoSocial.trimmed();
    r.tipoDeEndereco = cfg.TipoDeEndereco;
    r.endereco = cfg.Endereco;
    r.numero = cfg.Numero;
    r.cidade = cfg.Cidade;
    r.uf = cfg.Uf;
    r.cep = cfg.Cep;
    r.cnpjEmpresa = cfg.CnpjEmpresa;
    r.email = cfg.EMail;
    r.fone = cfg.Fone;
    r.login = cfg.Login;
    const QString logo = logoDoReciboDeAvaria(cfg.NomeFantasia);
    // With no logo name the image stays null, which the header takes as nothing to draw.
    if (!logo.isEmpty())
        r.logo = shell::ImagemDaInstalacao(u8("QRImage_") + logo).toImage();
    r.impressoEm = QDateTime::currentDateTime();
    data::ClientDataSet ds;
    ds.setRemoteServer(operacional);
    ds.setProviderName(QLatin1String(consultas::ProviderAvaria));
    ds.setCommandText(QLatin1String(consultas::AvariaPesquisa));
    ds.setParam(u8("Filial"), filial.trimmed());
    ds.setParam(u8("Lancamento"), lancamento.trimmed());
    ds.open();
    // A process that is not found returns here with the company data and print time filled in,
    // blank process fields and no invoices.
    if (ds.isEmpty())
        return r;
    r.filial = texto(ds, "Filial");
    r.lancamento = texto(ds, "Lancamento");
    r.situacao = texto(ds, "Situacao");
    r.pagamento = quando(ds, "Pagamento");
    r.valorDaIndenizacao = numero(ds, "ValorDaIndenizacao");
    r.observacao = texto(ds, "Observacao");
    r.cnpjIndenizado = texto(ds, "CnpjIndenizado");
    r.filialLancamento = texto(ds, "FilialLancamento");
    r.conhecimento = texto(ds, "Conhecimento");
    r.dataDeEmissao = quando(ds, "DataDeEmissao");
    r.razaoSocialRem = texto(ds, "RazaoSocialRem");
    r.cidadeRem = texto(ds, "CidadeRem");
    r.ufRem = texto(ds, "UfRem");
    r.razaoSocialDes = texto(ds, "RazaoSocialDes");
    r.cidadeDes = texto(ds, "CidadeDes");
    r.ufDes = texto(ds, "UfDes");
    // Counts arrive through the double reader, and the cast cuts off any fraction.
    r.volumesTotal = int(numero(ds, "VolumesTotal"));
    r.pesoTotal = numero(ds, "PesoTotal");
    r.valorDaNota = numero(ds, "ValorDaNota");
    r.filialViagem = texto(ds, "FilialViagem");
    r.serie = texto(ds, "Serie");
    r.numeroDaViagem = texto(ds, "NumeroDaViagem");
    r.emissaoViagem = quando(ds, "EmissaoViagem");
    r.manifesto = texto(ds, "Manifesto");
    r.arrumador = texto(ds, "Arrumador");
    r.nomeMot = texto(ds, "NomeMot");
    r.conferente = texto(ds, "Conferente");
    r.placaViagem = texto(ds, "PlacaViagem");
    r.descricaoTipo = texto(ds, "DescricaoTipo");
    r.descricao = texto(ds, "Descricao");
    r.filialRE = texto(ds, "FilialRE");
    r.serieRE = texto(ds, "SerieRE");
    r.relacaoDeEntrega = texto(ds, "RelacaoDeEntrega");
    r.emissaoRE = quando(ds, "EmissaoRE");
    r.motoristaRE = texto(ds, "MotoristaRE");
    r.placaRE = texto(ds, "PlacaRE");
    r.descricaoTipoRE = texto(ds, "DescricaoTipoRE");
    r.descricaoRE = texto(ds, "DescricaoRE");
    // The invoices travel nested in the process row, so they need no second query; ds has to stay
    // open on that row while they are copied.
    data::ClientDataSet *l = ds.fieldByName(u8("SQLDataSet_AvariaNFe"))->nestedDataSet();
    for (l->first(); !l->eof(); l->next())
        r.linhas.append({texto(*l, "NotaFiscal"), int(numero(*l, "VolumesAvariados")), numero(*l, "Valor"), texto(*l, "DescricaoMercadoriaIndenizada")});
    // Runs after cnpjIndenizado has been read, since that is its key. RazaoSocial is the only
    // column selected, hence value(0); no matching client leaves the name blank above the
    // signature.
    const data::DataPacket nome = registers::consulta(operacional, u8("Select RazaoSocial from Cliente where Cnpj=:Cnpj"), {data::Param{u8("Cnpj"), r.cnpjIndenizado}});
    r.nomeDoIndenizado = nome.rows.isEmpty() ? QString() : nome.rows.first().value(0).toString().trimmed();
    return r;
}

// The broker is settled here, so leReciboAvaria uses the one it is given as it stands.
void ImprimeReciboAvaria(const QString &filial, const QString &lancamento, remote::ConnectionBroker *operacional)
{
    print::previewPages(reciboDeAvaria(leReciboAvaria(shell::brokerDaTela(operacional, u8("Operacional")), filial, lancamento)), true);
}

} // namespace cv::service
