/** A laid-out box of `height` pixels whose top is `top` pixels below the view's, for a faked layout. */
export function box(top: number, height: number): DOMRect {
  return {
    top,
    height,
    bottom: top + height,
    left: 0,
    right: 0,
    width: 0,
    x: 0,
    y: top,
  } as DOMRect;
}
