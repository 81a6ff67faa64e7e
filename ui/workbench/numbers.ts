// Counts shown to the author, with digit grouping ("2,200").
const format = new Intl.NumberFormat("zh-CN");

export function grouped(value: number): string {
  return format.format(value);
}
